/*
 * Checks the height and length of jumps, the bounce off an enemy, and swimming strokes with their
 * bubbles. Tests about the feel of a jump use MapHero, which loads a small map and plays through
 * the keyboard; the others put a hero in a bare world and call his methods. Heights are found by
 * stepping one frame at a time and keeping the highest position, because the top of a jump raises
 * no event.
 */
#include "PlayerWorld.hpp"

#include "level/MapLoader.hpp"
#include "level/MapRules.hpp"

#include <algorithm>

using namespace playertest;

namespace {

/// The hero of the flat fixture map, standing on its ground.
struct MapHero {
    // Declared first because members are built in this order: the world has to exist before the
    // map object and its loader are created, and it is destroyed after them.
    PlayerWorld world;
    GameObject& map = GameObject::create("Map");
    MapLoader& loader = map.addComponent<MapLoader>();
    PlayerController* hero = nullptr;

    MapHero() {
        loader.MapsPath = (testsupport::fixturesDir() / "maps").string();
        loader.Maps = {"player_flat.tmx"};
        // The path and map list are set before these frames, in which the loader builds the map
        // and its hero.
        world.frames(2);
        GameObject* object = GameManager::Instance().player;
        // Stays null if the map produced no hero, so tests assert it before use. The wait below
        // also needs a vertical speed of 0, so that measuring starts from rest and not from the
        // moment of landing.
        hero = object ? object->getComponent<PlayerController>() : nullptr;
        world.runUntil([&] { return hero && hero->feetContact > 0 && hero->GetYVelocity() == 0; });
    }

    /// Jumps with the jump key held for `heldFrames` frames; the rise of the hero's feet at the top.
    float jumpHeight(int heldFrames) {
        const float takeOff = hero->transform().position().y;
        float top = takeOff;
        world.press(Key::Space);
        for (int frame = 0; frame < 240; ++frame) {
            // With heldFrames of 1 the key is down for loop frame 0 and its release is queued
            // before frame 1. A value of 240 or more never matches in the loop, and the key is let
            // go after it.
            if (frame == heldFrames) world.keys.queue(Key::Space, false);
            world.frames(1);
            top = std::max(top, hero->transform().position().y);
        }
        if (heldFrames >= 240) world.release(Key::Space);
        return top - takeOff;
    }

    /// Runs right at full speed, then jumps with the jump key held; the tiles covered in the air.
    float runningJumpLength() {
        world.press(Key::Right);
        world.press(Key::Z);
        // Time to reach full speed before the jump; a jump from a slower run would be shorter.
        world.seconds(1.5f);
        world.press(Key::Space);
        // The length counts from the first frame without ground contact to the first with it
        // again. The keys stay down afterwards, so a second measurement needs a new MapHero.
        world.runUntil([&] { return hero->feetContact == 0; });
        const float takeOff = hero->transform().position().x;
        world.runUntil([&] { return hero->feetContact > 0; });
        return hero->transform().position().x - takeOff;
    }
};

} // namespace

TEST(PlayerJump, TheFixtureHeroStandsOnTheGround) {
    MapHero level;
    ASSERT_NE(level.hero, nullptr);
    EXPECT_EQ(level.hero->feetContact, 1);
    EXPECT_NEAR(level.hero->transform().position().y, GROUND_TOP, 0.05f);
}

TEST(PlayerJump, HeldJumpRisesSevenToEightTilesAndTappedAboutThree) {
    MapHero level;
    ASSERT_NE(level.hero, nullptr);
    const float held = level.jumpHeight(1000);
    // The second jump has to start from the ground at rest, or its take-off height would be wrong.
    level.world.runUntil([&] { return level.hero->feetContact > 0 && level.hero->GetYVelocity() == 0; });
    const float tapped = level.jumpHeight(1);
    RecordProperty("held", std::to_string(held));
    RecordProperty("tapped", std::to_string(tapped));
    EXPECT_GE(held, 7.0f);
    EXPECT_LE(held, 8.0f);
    EXPECT_GE(tapped, 2.5f);
    EXPECT_LE(tapped, 3.5f);
}

TEST(PlayerJump, HeldJumpKeepsTakeOffSpeedUntilFivePointOneAboveTakeOff) {
    MapHero level;
    ASSERT_NE(level.hero, nullptr);
    const float takeOff = level.hero->transform().position().y;
    level.world.press(Key::Space);
    bool extended = true;
    // Follows the rise frame by frame. Below 5.1 the speed must equal jumpDistance exactly, since
    // the extension puts back what gravity took; from 5.1 on it must be lower and may not return.
    while (level.hero->GetYVelocity() > 0) {
        const float rise = level.hero->transform().position().y - takeOff;
        // After each frame's callbacks the extension has either just restored the speed or stopped.
        EXPECT_EQ(level.hero->GetYVelocity() == level.hero->jumpDistance, rise < 5.1f) << "at " << rise;
        if (rise >= 5.1f) extended = false;
        EXPECT_TRUE(extended || level.hero->GetYVelocity() < level.hero->jumpDistance);
        level.world.frames(1);
    }
    // Proves that the rise really passed 5.1; a jump that ended early would otherwise meet the
    // checks in the loop.
    EXPECT_FALSE(extended);
}

TEST(PlayerJump, StompBounceReachesTakeOffSpeedButIsNotExtended) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    const float takeOff = PlayerWorld::at(hero).y;
    hero.JumpEnemy();
    EXPECT_EQ(hero.GetYVelocity(), hero.jumpDistance);
    EXPECT_FALSE(hero.canIncreaseJump);
    float top = takeOff;
    for (int frame = 0; frame < 120; ++frame) {
        world.frames(1);
        top = std::max(top, PlayerWorld::at(hero).y);
    }
    // The same upper limit as for a tapped jump: full take-off speed without the extension rises
    // no higher.
    EXPECT_LT(top - takeOff, 3.5f);
}

TEST(PlayerJump, ARunningHeldJumpClearsTheWidestGapTheMapCheckAllows) {
    // The map check lets a level have gaps of this width on its only path; a hero who took off at one
    // edge and came down short of the other would find such a level impossible.
    MapHero level;
    ASSERT_NE(level.hero, nullptr);
    const float length = level.runningJumpLength();
    RecordProperty("length", std::to_string(length));
    // One tile more than the longest jump the map check counts on, so that a player need not take
    // off at the very edge.
    EXPECT_GE(length, MapRules::LONGEST_JUMP + 1.0f);
}

TEST(PlayerJump, JumpInTheAirOnLandDoesNothing) {
    PlayerWorld world;
    PlayerController& hero = world.hero({5, 3, 0});
    world.frames(5);
    ASSERT_EQ(hero.feetContact, 0);
    // No frame runs between this reading and the check, so even the smallest change would come
    // from Jump().
    const float vy = hero.GetYVelocity();
    hero.Jump();
    EXPECT_EQ(hero.GetYVelocity(), vy);
    EXPECT_FALSE(hero.canIncreaseJump);
}

TEST(PlayerJump, EverySwimStrokeInTheAirGivesSpeedAndABubble) {
    PlayerWorld world;
    PlayerController& hero = world.hero({5, 3, 0});
    hero.isSwimming = true;
    // Two strokes without touching ground in between show that swimming, unlike a jump on land,
    // needs no feet contact.
    for (int stroke = 0; stroke < 2; ++stroke) {
        world.frames(10);
        ASSERT_EQ(hero.feetContact, 0);
        const Vec3 from = PlayerWorld::at(hero);
        hero.Jump();
        EXPECT_EQ(hero.GetYVelocity(), hero.jumpDistanceSwim);
        EXPECT_FALSE(hero.canIncreaseJump);
        GameObject* bubble = GameObject::find("bubble");
        ASSERT_NE(bubble, nullptr) << "stroke " << stroke;
        EXPECT_NEAR(bubble->transform().position().x, from.x + 1, 1e-4f);
        EXPECT_NEAR(bubble->transform().position().y, from.y + 1.4f, 1e-4f);
        // Counted: the next stroke's bubble is a new one.
        bubble->setName("counted bubble");
    }
}

TEST(PlayerJump, ASwimStrokeRisesAboutTwoTiles) {
    PlayerWorld world;
    PlayerController& hero = world.hero({5, 0, 0});
    hero.isSwimming = true;
    hero.Jump();
    const float from = PlayerWorld::at(hero).y;
    float top = from;
    // Stops at the first frame of sinking, when the top has been passed.
    while (hero.GetYVelocity() >= 0) {
        world.frames(1);
        top = std::max(top, PlayerWorld::at(hero).y);
    }
    RecordProperty("stroke", std::to_string(top - from));
    EXPECT_GE(top - from, 1.5f);
    EXPECT_LE(top - from, 3.0f);
}

TEST(PlayerJump, SwimStrokeBubbleRisesToFifteenAndVanishes) {
    PlayerWorld world;
    PlayerController& hero = world.hero({5, 3, 0});
    hero.isSwimming = true;
    hero.Jump();
    GameObject* bubble = GameObject::find("bubble");
    ASSERT_NE(bubble, nullptr);
    // The bubble takes 0.1 s per unit up to height 15. Starting 1.4 above a hero at 3, it has 10.6
    // units to go and lasts about 1.06 s.
    const float rise = 15 - bubble->transform().position().y;
    const float lasted = world.secondsUntil([] { return GameObject::find("bubble") == nullptr; });
    EXPECT_NEAR(lasted, rise * 0.1f, 0.05f);
}
