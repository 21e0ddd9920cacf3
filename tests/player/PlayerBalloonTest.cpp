/*
 * Checks the balloon ride that carries the hero from the main course into the clouds, and the
 * balloon's own glide down to its waiting place. The ride tests let the hero settle in a clouds
 * world, start the ride with `grabBaloon`, then step time and compare positions. `isEnteringBonus`
 * marks the span of the ride: it is set while the two rise and cleared once the hero has been put
 * at `FALL`. The settling has to come first, since a hero still growing or falling would disturb
 * the measured places.
 */
#include "BonusAreaWorld.hpp"

#include <algorithm>

using namespace playertest;

namespace {

struct HangCase {
    const char* name;
    bool big;
    Vec2 hang; ///< the hero's place from the balloon's
};

class PlayerBalloonRide : public ::testing::TestWithParam<HangCase> {};

/// The clouds world with the hero standing on the main course, big when `big`.
PlayerController& heroReadyToRide(BonusAreaWorld& world, bool big) {
    // He is put half a unit above the ground and drops onto it, hence the wait for him to come to
    // rest.
    PlayerController& hero = world.hero({40, GROUND_TOP + 0.5f, 0});
    if (big) hero.IncreaseLife();
    // Growth and fall both have to be over before a ride is measured. This is an EXPECT because a
    // failing ASSERT returns without a value, which a function returning a reference can't do.
    EXPECT_TRUE(world.runUntil([&] { return !hero.growingUp && BonusAreaWorld::standsStill(hero); }));
    return hero;
}

} // namespace

TEST_P(PlayerBalloonRide, TheHeroHangsUnderTheBalloonAndBothRiseToFourteenInTwoSecondsIntoTheClouds) {
    BonusAreaWorld world(Enums::BonusLevelType::Clouds);
    PlayerController& hero = heroReadyToRide(world, GetParam().big);
    // Turned left beforehand, so that the later check for facing right proves that the grab turns
    // him.
    hero.Flip(true);
    GameObject* baloon = nullptr;
    ASSERT_TRUE(world.grabBaloon(hero, baloon));
    const Vec2 top = baloon->transform().position().xy();
    EXPECT_NEAR(PlayerWorld::at(hero).x, top.x + GetParam().hang.x, 1e-4f);
    EXPECT_NEAR(PlayerWorld::at(hero).y, top.y + GetParam().hang.y, 1e-4f);
    EXPECT_FALSE(hero.isFlipped()) << "he faces right";
    EXPECT_EQ(hero.render->sprite(), hero.jumpFrames[hero.playerColor].array[0]);
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Kinematic);
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{0, 0}));
    EXPECT_FALSE(hero.walkActivated);
    EXPECT_TRUE(isTweening(hero.gameObject(), PlayerController::BaloonRideTween));
    EXPECT_EQ(world.effects(), std::vector<std::string>{"baloon"}) << "the glide's own sound has ended";

    // Linear, and the two keep their distance all the way up.
    const float start = PlayerWorld::at(hero).y;
    // The rise expected in each half-second sample. With a ride to 14 in 2 seconds, a hero
    // starting at -2 would gain 16 * 0.5 / 2 = 4 per sample.
    const float step = (BALOON_RIDE_HEIGHT - start) * 0.5f / BALOON_RIDE_SECONDS;
    std::vector<float> heights{start};
    // Three samples cover 1.5 seconds, so the ride is still on at the last one; the remaining half
    // second is left to the wait after the loop.
    for (int i = 0; i < 3; ++i) {
        world.seconds(0.5f);
        heights.push_back(PlayerWorld::at(hero).y);
        EXPECT_NEAR(baloon->transform().position().y - heights.back(), -GetParam().hang.y, 1e-3f);
        EXPECT_TRUE(hero.isEnteringBonus);
    }
    for (std::size_t i = 1; i < heights.size(); ++i)
        EXPECT_NEAR(heights[i] - heights[i - 1], step, 0.02f);
    ASSERT_TRUE(world.runUntil([&] { return !hero.isEnteringBonus; }, 0.5f + SLACK));
    // The hero is already at `FALL` by now, so the top of the ride is read off the balloon. With
    // 14 as the hero's final height, the small hero's balloon stops at 14 + 2.48 = 16.48.
    EXPECT_NEAR(baloon->transform().position().y, BALOON_RIDE_HEIGHT - GetParam().hang.y, 1e-3f);

    EXPECT_EQ(PlayerWorld::at(hero).xy(), FALL);
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Dynamic);
    EXPECT_FALSE(hero.isSwimming);
    EXPECT_EQ(world.musicPlaying(), "clouds");
    EXPECT_EQ(world.picturesShown(),
              (std::vector<const Sprite*>{&world.cloudsPictures[0], &world.cloudsPictures[1]}));
    world.press(Key::Right);
    world.seconds(0.3f);
    EXPECT_GT(PlayerWorld::at(hero).x, FALL.x + 1) << "under control again in the clouds";
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayerBalloonRide,
                         ::testing::Values(HangCase{"Small", false, {-0.9f, -2.48f}},
                                           HangCase{"Big", true, {-1.16f, -2.8f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerBalloon, DuringTheRideTheControlsAreOff) {
    BonusAreaWorld world(Enums::BonusLevelType::Clouds);
    PlayerController& hero = heroReadyToRide(world, false);
    GameObject* baloon = nullptr;
    ASSERT_TRUE(world.grabBaloon(hero, baloon));
    const float x = PlayerWorld::at(hero).x;
    // Both keys stay down for the whole half second, so neither a walk nor a jump may start even
    // late.
    world.press(Key::Left);
    world.press(Key::Space);
    world.seconds(0.5f);
    EXPECT_FLOAT_EQ(PlayerWorld::at(hero).x, x);
    EXPECT_FALSE(hero.walkActivated);
    EXPECT_TRUE(hero.isEnteringBonus);
    EXPECT_EQ(hero.rigid->velocity(), (Vec2{0, 0})) << "no jump either";
}

TEST(PlayerBalloon, ABalloonGlidesDownInAStraightLineAndPassesThroughTheHeroOnItsWay) {
    BonusAreaWorld world(Enums::BonusLevelType::Clouds);
    PlayerController& hero = heroReadyToRide(world, false);
    // Its waiting place is far below the hero's feet: on the way it sweeps down over him.
    const float wait = GROUND_TOP - 5;
    GameObject& baloon = world.waitingBaloon({PlayerWorld::at(hero).x, wait});
    for (int quarter = 1; quarter <= 4; ++quarter) {
        world.seconds(BALOON_RIDE_SECONDS / 4);
        // A straight line in time: at quarter 2 the balloon has to be halfway between the ride
        // height and `wait`.
        EXPECT_NEAR(baloon.transform().position().y,
                    BALOON_RIDE_HEIGHT + (wait - BALOON_RIDE_HEIGHT) * quarter / 4, 0.1f);
    }
    // Two more frames let the glide finish, after which the place has to be exact and no longer
    // just near.
    world.frames(2);
    EXPECT_FLOAT_EQ(baloon.transform().position().y, wait);
    EXPECT_FALSE(hero.isEnteringBonus);
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Dynamic);
}

TEST(PlayerBalloon, AStarEndingDuringTheRideLeavesItRunning) {
    BonusAreaWorld world(Enums::BonusLevelType::Clouds);
    // A track of half a second makes the star run out while the ride is still under way.
    world.music.StarMusic = testsupport::madeUpClip("star", 0.5f);
    PlayerController& hero = heroReadyToRide(world, false);
    GameObject* baloon = nullptr;
    ASSERT_TRUE(world.grabBaloon(hero, baloon));
    hero.StartProtectedByStar(0);
    ASSERT_TRUE(world.runUntil([&] { return !hero.isProtectedByStar; }));
    EXPECT_TRUE(hero.isEnteringBonus);
    EXPECT_TRUE(isTweening(hero.gameObject(), PlayerController::BaloonRideTween));
    // Part of the ride has already passed, so the time of a whole ride is limit enough.
    ASSERT_TRUE(world.runUntil([&] { return !hero.isEnteringBonus; }, BALOON_RIDE_SECONDS));
    EXPECT_EQ(PlayerWorld::at(hero).xy(), FALL);
    EXPECT_EQ(hero.rigid->bodyType(), BodyType::Dynamic);
}
