/*
 * Tests the items that come out of struck blocks, each created directly from its template without
 * a block. The tests step the world to chosen moments of an item's flight or rise and compare its
 * height, its colliders and its speed. For the mushroom they mostly pass walls and blocks to
 * TriggerEnter2D by hand, and the last test lets it walk between real walls on real ground.
 */
#include "ObjectsWorld.hpp"

#include "objects/Baloon_Bonus_Block.hpp"
#include "objects/Coin_Bonus_Block.hpp"
#include "objects/MushroomBonus.hpp"

#include <algorithm>
#include <cmath>

using objectstest::ObjectsWorld;

TEST(BonusItems, CoinPaysOneCoinAndFiftyPointsAtOnceAndVanishesAfterItsFlight) {
    ObjectsWorld world;
    GameObject* coin = Templates::instantiate("coin", {3, 1, 0});
    // Paid on creation, before any frame has run, so the coin counts even if its flight is cut
    // short.
    EXPECT_EQ(GameManager::Instance().coins, 1);
    EXPECT_EQ(GameManager::Instance().score, 50);
    // Created at height 1, it already stands at 3.
    EXPECT_FLOAT_EQ(coin->transform().position().y, 3);
    world.seconds(0.3f);
    EXPECT_NEAR(coin->transform().position().y, 5.8f, 0.1f);
    world.seconds(0.35f);
    EXPECT_EQ(world.countOf<Coin_Bonus_Block>(), 0);
    EXPECT_EQ(GameManager::Instance().coins, 1);
}

TEST(BonusItems, DiamondRisesHoversAndVanishesElevenSecondsAfterItCameOut) {
    ObjectsWorld world;
    GameObject* diamond = Templates::instantiate("diamond", {0, 1, 0});
    world.seconds(1.05f);
    EXPECT_NEAR(diamond->transform().position().y, 4.2f, 0.05f);
    // The 1.05 seconds above and these 10 make up the eleven.
    EXPECT_NEAR(world.secondsUntil([] { return ObjectsWorld::count("Diamond") == 0; }, 12), 10, 0.05f);
}

TEST(BonusItems, BalloonCannotBeTouchedUntilItStopsSixAboveItsBlock) {
    ObjectsWorld world;
    GameObject* balloon = Templates::instantiate("baloon", {4, 14, 0});
    // The argument is the height of the block, so the balloon stops at -3 + 6 = 3.
    balloon->getComponent<Baloon_Bonus_Block>()->start(-3);
    auto* box = balloon->getComponent<BoxCollider2D>();
    // The box comes on between 1.95 and 2.05 seconds, when the balloon stops.
    world.seconds(1.95f);
    EXPECT_FALSE(box->enabled());
    world.seconds(0.1f);
    EXPECT_TRUE(box->enabled());
    EXPECT_FLOAT_EQ(balloon->transform().position().y, 3);
}

TEST(BonusItems, MushroomRisesThenWalksRightAndTurnsAtEachWall) {
    ObjectsWorld world;
    GameObject* object = Templates::instantiate("mushroom", {0, 0, 0});
    auto* mushroom = object->getComponent<MushroomBonus>();
    // The collider stays off during the rise, since the mushroom would otherwise collide with the
    // block it comes out of.
    EXPECT_FALSE(mushroom->coll->enabled());
    world.seconds(1.15f);
    ASSERT_TRUE(mushroom->started);
    EXPECT_TRUE(mushroom->coll->enabled());
    EXPECT_TRUE(mushroom->collider2->enabled());
    EXPECT_NEAR(mushroom->rigid->velocity().x, 5, 0.01f);
    // Far from the mushroom, so the world itself makes no contact and only the calls below turn
    // it, from 5 to -5 and back.
    GameObject& wall = world.solid(10, 10, 1, 1);
    Collider2D& wallBox = *wall.getComponent<BoxCollider2D>();
    mushroom->TriggerEnter2D(wallBox);
    EXPECT_FLOAT_EQ(mushroom->rigid->velocity().x, -5);
    mushroom->TriggerEnter2D(wallBox);
    EXPECT_FLOAT_EQ(mushroom->rigid->velocity().x, 5);
}

TEST(BonusItems, MushroomHopsAwayFromAStruckBlockButKeepsItsWallDirection) {
    ObjectsWorld world;
    GameObject* object = Templates::instantiate("mushroom", {0, 0, 0});
    auto* mushroom = object->getComponent<MushroomBonus>();
    world.seconds(1.15f);
    GameObject& block = world.solid(0.5f, 0, 1, 1);
    // This tag makes the touch a hop from a struck block instead of a turn at a wall.
    block.setTag("BlockTrigger");
    mushroom->rigid->setVelocity({5, 0});
    mushroom->TriggerEnter2D(*block.getComponent<BoxCollider2D>());
    // The block lies to its right, so it is thrown to the left at 5 and upwards at 9.
    EXPECT_EQ(mushroom->rigid->velocity(), (Vec2{-5, 9}));
    EXPECT_TRUE(mushroom->goRight);
    GameObject& wall = world.solid(-10, 10, 1, 1);
    mushroom->TriggerEnter2D(*wall.getComponent<BoxCollider2D>());
    // The hop left goRight true, so the wall turns the mushroom from right to left and the speed
    // stays at -5. Had the hop changed the flag, the result would be 5.
    EXPECT_FLOAT_EQ(mushroom->rigid->velocity().x, -5);
}

TEST(BonusItems, MushroomHeldStillIsRemovedInTheSameFrame) {
    ObjectsWorld world;
    GameObject* object = Templates::instantiate("mushroom", {0, 0, 0});
    auto* mushroom = object->getComponent<MushroomBonus>();
    world.seconds(1.15f);
    // Without gravity the zero speed set next lasts through the frame. Otherwise the mushroom
    // would begin to fall and would no longer be still.
    mushroom->rigid->setGravityScale(0);
    mushroom->rigid->setVelocity({0, 0});
    world.frames(1);
    EXPECT_EQ(ObjectsWorld::count("Mushroom"), 0);
}

TEST(BonusItems, MushroomOnTheGroundWalksBackAndForthBetweenTwoWalls) {
    ObjectsWorld world;
    world.flatGround();
    world.solid(-3, 0, 1, 5);
    world.solid(4, 0, 1, 5);
    GameObject* object = Templates::instantiate("mushroom", {0, playertest::GROUND_TOP - 1, 0});
    auto* mushroom = object->getComponent<MushroomBonus>();
    world.seconds(1.2f);
    // Both start outside the walls, so the first position replaces them.
    float least = 100, most = -100;
    bool wentLeft = false;
    for (int frame = 0; frame < 240; ++frame) {
        world.frames(1);
        // Has to come before the position is read, because the object may have been removed in
        // this frame.
        ASSERT_EQ(ObjectsWorld::count("Mushroom"), 1) << "frame " << frame;
        const float x = object->transform().position().x;
        least = std::min(least, x);
        most = std::max(most, x);
        wentLeft = wentLeft || mushroom->rigid->velocity().x < 0;
        EXPECT_NEAR(std::abs(mushroom->rigid->velocity().x), 5, 0.01f) << "the ground does not turn it";
    }
    EXPECT_TRUE(wentLeft);
    EXPECT_GT(least, -2.1f);
    EXPECT_LT(most, 3.6f);
    // The walls stand at -3 and 4. A span of more than 4 shows that it really crosses the space
    // and does not tremble at one wall.
    EXPECT_GT(most - least, 4);
}
