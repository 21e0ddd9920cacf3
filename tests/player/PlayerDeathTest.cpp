/*
 * Checks how the hero dies and what follows: the pause before the screen with its title, the throw
 * of a knocked back hero, and what a death resets. One parameterised body serves three causes:
 * kill() brings the death about, then the test measures the time until the screen opens. The
 * remaining tests call the hero directly and read his state at once or between stretches of world
 * time.
 */
#include "PlayerWorld.hpp"

#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"

#include "platform/prefs/Preferences.hpp"

using namespace playertest;

namespace {

enum class Cause { Fall, Hit, Timer };

struct DeathCase {
    const char* name;
    Cause cause;
    /// Seconds from the death to the screen.
    float screenAfter;
    const char* title;
};

class PlayerDeath : public ::testing::TestWithParam<DeathCase> {};

/// Kills the hero the case's way; returns once he is dead.
void kill(PlayerWorld& world, PlayerController& hero, Cause cause) {
    // A failed ASSERT in here leaves just this function, not the test, so the test asserts
    // GetDead() again after the call.
    switch (cause) {
    case Cause::Fall:
        ASSERT_TRUE(world.runUntil([&] { return hero.GetDead(); }));
        return;
    case Cause::Hit:
        // One hit is enough, because a hero made without a stored power state has a single life.
        hero.DecreaseLife();
        return;
    case Cause::Timer:
        // With the time already at 0, one CountDown() call kills him without waiting for the
        // clock.
        hero.time = 0;
        hero.CountDown();
        return;
    }
}

} // namespace

TEST_P(PlayerDeath, TheScreenOpensAfterItsPauseWithItsTitle) {
    PlayerWorld world;
    Screens screens;
    const bool overAPit = GetParam().cause == Cause::Fall;
    if (!overAPit) world.flatGround();
    PlayerController& hero = world.hero({5, overAPit ? -8.0f : GROUND_TOP + 0.5f, 0});
    world.frames(5);
    kill(world, hero, GetParam().cause);
    ASSERT_TRUE(hero.GetDead());
    if (overAPit) {
        EXPECT_LE(PlayerWorld::at(hero).y, -14.0f);
    }
    const float opened = world.secondsUntil([&] { return screens.timeoutGUI.activeSelf(); });
    EXPECT_NEAR(opened, GetParam().screenAfter, 2 * FRAME);
    EXPECT_EQ(screens.timeoutTitle(), GetParam().title);
    EXPECT_EQ(hero.lifes, 0);
}

INSTANTIATE_TEST_SUITE_P(Causes, PlayerDeath,
                         ::testing::Values(DeathCase{"FallOutOfTheLevel", Cause::Fall, 1.5f, "YOU DIED !"},
                                           DeathCase{"HitWhileSmall", Cause::Hit, 2.8f, "YOU DIED !"},
                                           DeathCase{"TimeRunOut", Cause::Timer, 2.8f, "TIMEOUT"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerDeath, AKnockedBackHeroIsThrownUpAndBackwardsThroughTheGround) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.Flip(true);
    const Vec3 diedAt = PlayerWorld::at(hero);
    hero.DecreaseLife();
    EXPECT_TRUE(hero.rigid->isKinematic());
    // The looks at 0.75 s and 0.85 s lie on either side of the 0.8 s pause: first he must not have
    // moved, then he must be flying.
    world.seconds(0.75f);
    EXPECT_TRUE(distance(PlayerWorld::at(hero), diedAt) < 1e-4f) << "still for 0.8 s";
    world.seconds(0.1f);
    EXPECT_GT(hero.GetYVelocity(), 0);
    EXPECT_GT(hero.GetXVelocity(), 0) << "facing left, he is thrown to the right";
    EXPECT_TRUE(hero.coll->isTrigger());
    world.seconds(1.5f);
    EXPECT_LT(PlayerWorld::at(hero).y, GROUND_TOP - 5);
}

TEST(PlayerDeath, ADeathForgetsThePowerStateStopsTheCameraAndHidesTheControls) {
    PlayerWorld world;
    Preferences& prefs = *world.engine.services().preferences;
    // Stored before the hero is created, since he takes his 3 lifes from it; otherwise there would
    // be no state to forget.
    prefs.setString(StaticStrings::PrefsPlayerState, "3;1");
    GameObject& controls = GameObject::create("MainGUI");
    GameManager::Instance().GameGUICanvas = &controls;
    PlayerController& hero = world.standingHero();
    ASSERT_EQ(hero.lifes, 3);
    ASSERT_EQ(world.follow.followedObject, &hero.gameObject());
    hero.startTimer();
    // No frame runs between this call and the checks, so the routine has to do all of this before
    // its first wait.
    hero.startRoutine(hero.Die(false));
    EXPECT_EQ(prefs.getString(StaticStrings::PrefsPlayerState), "");
    EXPECT_FALSE(hero.isInvoking("CountDown"));
    EXPECT_EQ(world.follow.followedObject, nullptr);
    EXPECT_FALSE(controls.activeSelf());
    EXPECT_EQ(hero.currentFrameArray, &hero.dieFrames);
    EXPECT_FALSE(hero.walkActivated);
}

TEST(PlayerDeath, ADeadHeroIgnoresControls) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.DecreaseLife();
    world.press(Key::Right);
    world.press(Key::Space);
    EXPECT_FALSE(hero.walkActivated);
    EXPECT_FALSE(hero.canIncreaseJump);
}
