/*
 * Counts the hero's level time down, one unit per 0.5 s of game time, and checks the label, the
 * hurry-up banner and the death when it runs out. Tests that look at the screens create Screens
 * next to the world; startTimer begins the count and frames drive it from there.
 */
#include "PlayerWorld.hpp"

#include "config/StaticStrings.hpp"

using namespace playertest;

TEST(PlayerTimer, OneUnitPassesEveryHalfSecond) {
    PlayerWorld world;
    Screens screens;
    PlayerController& hero = world.standingHero();
    EXPECT_EQ(hero.time, StaticStrings::TimeForLevel);
    hero.startTimer();
    world.seconds(0.5f + FRAME);
    EXPECT_EQ(hero.time, StaticStrings::TimeForLevel - 1);
    EXPECT_EQ(screens.timeLabel(), "Time:\n399");
    world.seconds(2.0f);
    EXPECT_EQ(hero.time, StaticStrings::TimeForLevel - 5);
    hero.StopTimer();
    world.seconds(2.0f);
    EXPECT_EQ(hero.time, StaticStrings::TimeForLevel - 5);
}

TEST(PlayerTimer, StartingTheTimerTwiceDoesNotMakeItCountFaster) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.startTimer();
    world.seconds(0.2f);
    // Two timers side by side would take about 20 units in the 5 s, not 10.
    hero.startTimer();
    world.seconds(5.0f);
    EXPECT_EQ(hero.time, StaticStrings::TimeForLevel - 10);
}

TEST(PlayerTimer, HurryUpComesOnceWhenFiftyUnitsAreLeft) {
    PlayerWorld world;
    Screens screens;
    PlayerController& hero = world.standingHero();
    hero.time = 52;
    hero.startTimer();
    int shown = 0;
    // Read from the object, so a banner already visible at the start isn't counted.
    bool wasShown = screens.hurryUpGUI.activeSelf();
    for (int frame = 0; frame < 12 * 60; ++frame) {
        world.frames(1);
        const bool isShown = screens.hurryUpGUI.activeSelf();
        // Counts hidden-to-shown changes, not frames. From 52, three ticks (1.5 s) lead to 49,
        // where the banner appears.
        if (isShown && !wasShown) {
            ++shown;
            EXPECT_EQ(hero.time, 49) << "shown by the tick that leaves 50";
        }
        wasShown = isShown;
    }
    EXPECT_EQ(shown, 1);
}

TEST(PlayerTimer, TheHeroDiesHalfASecondAfterTheLabelShowsZero) {
    PlayerWorld world;
    Screens screens;
    PlayerController& hero = world.standingHero();
    hero.time = 1;
    hero.startTimer();
    ASSERT_TRUE(world.runUntil([&] { return hero.time == 0; }));
    EXPECT_EQ(screens.timeLabel(), "Time:\n0");
    EXPECT_FALSE(hero.GetDead());
    // Zero itself doesn't kill; the tick after it does, 0.5 s later.
    const float diedAfter = world.secondsUntil([&] { return hero.GetDead(); });
    EXPECT_NEAR(diedAfter, 0.5f, 2 * FRAME);
    ASSERT_TRUE(world.runUntil([&] { return screens.timeoutGUI.activeSelf(); }));
    EXPECT_EQ(screens.timeoutTitle(), "TIMEOUT");
}
