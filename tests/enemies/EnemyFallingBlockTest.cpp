/*
 * Drops a hanging block near the hero and checks that it turns from an enemy into plain ground.
 * The world sets up the block, its enemy controller and a hero who starts out of its range; moving
 * the hero closer sets off the fall, and the changed tag tells when it has landed. The first test
 * looks at the block's own state before and after, the second at how the hero, a walker and a
 * bullet meet the landed block.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyFallingBlock.hpp"
#include "enemies/EnemyTriggerController.hpp"
#include "player/BulletController.hpp"
#include "player/PlayerController.hpp"

using namespace enemytest;

namespace {

/// Where the block hangs: its middle this high over the ground, 8 units right of the hero's start.
constexpr float HANG = 4;
constexpr float BLOCK_X = 8;
/// Half the block's box.
constexpr float HALF_BLOCK = 0.95f;

// Members are built in the order they are declared, so block must stay above base, which is looked
// up on it. Both exist before the constructor lays the ground.
struct FallingBlockWorld : EnemyWorld {
    GameObject& block = *Templates::instantiate("fallingBlockPrefab", {BLOCK_X, GROUND_TOP + HANG, 0});
    EnemyControllerBase& base = *block.getComponent<EnemyControllerBase>();
    PlayerController* hero = nullptr;

    FallingBlockWorld() {
        flatGround();
        // The clip is made up under the name thud, so the landing sound can be counted by that
        // name.
        music->fallingBlockClip = testsupport::madeUpClip("thud", 0.5f);
        hero = Templates::instantiate("playerPrefab", {0, GROUND_TOP + 0.5f, 0})
                   ->getComponent<PlayerController>();
        frames(1);
    }
    // Only x changes, so the hero jumps sideways at the height he already has.
    void heroTo(float x) { hero->transform().setPositionX(x); }
    // The block swaps its Enemy tag for Physics on landing, so the tag serves as the signal.
    bool landed() const { return block.compareTag("Physics"); }
    float blockY() const { return block.transform().position().y; }
};

} // namespace

TEST(EnemyFallingBlock, HangsUntilTheHeroIsNearThenLandsAsGroundThatIsNoLongerAnEnemy) {
    FallingBlockWorld world;
    auto* falling = world.block.getComponent<EnemyFallingBlock>();
    ASSERT_NE(falling, nullptr);
    world.seconds(1);
    EXPECT_FLOAT_EQ(world.blockY(), GROUND_TOP + HANG) << "the hero is still far";
    EXPECT_EQ(world.base.render->sprite(), SpriteAtlas::find("enemy_fblock_fall"));
    EXPECT_TRUE(world.block.compareTag("Enemy"));

    // The trigger distance is tested from both sides: half a unit beyond it nothing may move, and
    // 0.1 inside it the block must fall.
    world.heroTo(BLOCK_X - falling->activateOnDistance - 0.5f);
    world.seconds(0.5f);
    EXPECT_FLOAT_EQ(world.blockY(), GROUND_TOP + HANG) << "half a unit too far";
    world.heroTo(BLOCK_X - falling->activateOnDistance + 0.1f);
    ASSERT_TRUE(world.runUntil([&] { return world.landed(); }, 2));
    world.frames(2);
    EXPECT_NEAR(world.blockY(), GROUND_TOP + HALF_BLOCK, 0.05f) << "resting on the ground";
    EXPECT_EQ(world.block.layer(), GameLayer::Default);
    EXPECT_EQ(world.base.lifes, 0);
    EXPECT_EQ(world.base.rigid->bodyType(), BodyType::Static);
    EXPECT_EQ(world.block.getComponentInChildren<EnemyTriggerController>(true), nullptr);
    EXPECT_EQ(world.base.render->sprite(), SpriteAtlas::find("enemy_fblock_landed"));
    EXPECT_EQ(world.effectsNamed("thud"), 1);
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Enemy").empty());
}

TEST(EnemyFallingBlock, ALandedBlockBearsTheHeroTurnsWalkersAndStopsShotsWithoutHarm) {
    FallingBlockWorld world;
    // At 2.5 units the hero sets off the fall yet stands clear of the block, which reaches only
    // 0.95 to each side of its middle.
    world.heroTo(BLOCK_X - 2.5f);
    ASSERT_TRUE(world.runUntil([&] { return world.landed(); }, 2));
    // The block fell beside the hero; drop him onto it from above.
    float top = GROUND_TOP + 2 * HALF_BLOCK;
    // The top of the landed block is 1.9 above the ground. The hero starts two units higher, so he
    // really falls onto it, as he would when stomping an enemy.
    world.hero->transform().setPosition({BLOCK_X, top + 2, 0});
    int lifes = world.hero->lifes;
    world.seconds(1);
    EXPECT_GT(world.hero->transform().position().y, top - 0.05f) << "held up by the block";
    EXPECT_GT(world.hero->feetContact, 0) << "standing on ground";
    EXPECT_FALSE(world.hero->isDead);
    EXPECT_EQ(world.hero->lifes, lifes) << "neither stomped nor hurting";
    EXPECT_EQ(world.score(), 0);

    // A walker coming from the right turns at it.
    world.hero->transform().setPositionX(-20);
    // The worm starts at x 11 and walks left, so a positive speed means it has turned. It must
    // still be to the right of 8.95, the edge of the block.
    EnemyControllerBase& worm = world.walking("mushroomPrefab", BLOCK_X + 3);
    ASSERT_TRUE(world.runUntil([&] { return EnemyWorld::vx(worm) > 0; }, 3)) << "turned at the block";
    EXPECT_GT(EnemyWorld::x(worm), BLOCK_X + HALF_BLOCK);

    // A shot from the left meets it as ground: spent, no points, the block stays.
    GameObject* shot = Templates::instantiate("BulletPrefab", {BLOCK_X - 3, GROUND_TOP + 0.5f, 0});
    auto* bullet = shot->getComponent<BulletController>();
    // The bullet is not active at once. Without this wait the next condition, which looks for an
    // inactive bullet, would hold before the shot had flown.
    ASSERT_TRUE(world.runUntil([&] { return bullet->isActive; }, 0.2f));
    // The farthest x is recorded during the flight, so a bullet that entered the block and came
    // back would still be caught. The limit is the left edge at 7.05.
    float farthest = shot->transform().position().x;
    ASSERT_TRUE(world.runUntil(
        [&] {
            farthest = std::max(farthest, shot->transform().position().x);
            return !bullet->isActive;
        },
        1))
        << "spent";
    EXPECT_LT(farthest, BLOCK_X - HALF_BLOCK) << "it did not pass into the block";
    world.frames(1);
    EXPECT_EQ(world.score(), 0);
    EXPECT_FALSE(world.block.isDestroyed());
    EXPECT_EQ(world.base.lifes, 0);
}
