/*
 * Checks how the hero moves on the ground: running off edges, turning, the walk cycle, squatting,
 * the left bound that follows him, and what counts as standing. Most tests press keys and step the
 * world, then read speed, animation frames or ground contacts. Where a single transition matters,
 * they call the hero's method directly and look before the next step, because drag and gravity
 * alter the speeds in each one.
 */
#include "PlayerWorld.hpp"

#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>
#include <set>

using namespace playertest;

namespace {

struct RunOffCase {
    const char* name;
    bool running;
    bool hops;
};

class PlayerRunOff : public ::testing::TestWithParam<RunOffCase> {};

} // namespace

TEST_P(PlayerRunOff, OnlyRunningOffAnEdgeGivesASmallHop) {
    PlayerWorld world;
    // The ground reaches from -50 to 10, so the hero who starts at 5 soon runs off its right end.
    world.solid(-50, GROUND_TOP, 60, 2);
    PlayerController& hero = world.hero({5, GROUND_TOP + 0.5f, 0});
    world.runUntil([&] { return hero.feetContact > 0 && hero.GetYVelocity() == 0; });
    // Pressed before the direction key, so he runs from his first step and reaches the edge at
    // running speed.
    if (GetParam().running) world.press(Key::Z);
    world.press(Key::Right);
    ASSERT_TRUE(world.runUntil([&] { return hero.feetContact == 0; }));
    // Starts with the speed in the frame he left the ground, since a hop is fastest right then; 30
    // more frames catch one that comes later.
    float fastestUp = hero.GetYVelocity();
    for (int frame = 0; frame < 30; ++frame) {
        world.frames(1);
        fastestUp = std::max(fastestUp, hero.GetYVelocity());
    }
    if (GetParam().hops) {
        EXPECT_GT(fastestUp, 0);
        // An upper limit rather than an exact value, because gravity may have slowed the hop
        // before it is read. The test that calls DecreaseFeetContact() itself checks the exact
        // 3.8.
        EXPECT_LE(fastestUp, 3.8f);
    } else {
        EXPECT_LE(fastestUp, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlayerRunOff,
                         ::testing::Values(RunOffCase{"Running", true, true},
                                           RunOffCase{"Walking", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerRunOff, LeavingTheGroundAtRunningSpeedSetsTheHopSpeedAtOnce) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.RunFast();
    // Takes away his single ground contact by hand. With no world step before the checks, the hop
    // speed is still whole.
    hero.DecreaseFeetContact();
    EXPECT_EQ(hero.feetContact, 0);
    EXPECT_FLOAT_EQ(hero.GetYVelocity(), 3.8f);
}

namespace {
struct TurnCase {
    const char* name;
    bool secondGoesLeft;
    bool facesLeft;
};
class PlayerTurning : public ::testing::TestWithParam<TurnCase> {};
} // namespace

TEST_P(PlayerTurning, SameDirectionChangesNothingOtherDirectionTurnsAtOnce) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    hero.StartWalk(false);
    world.frames(10);
    ASSERT_GT(hero.GetXVelocity(), 0);
    // Kept to show that asking for the same direction again leaves the walk cycle where it was,
    // ten frames in.
    const int frameBefore = hero.currentFrame;
    hero.StartWalk(GetParam().secondGoesLeft);
    EXPECT_EQ(hero.isFlipped(), GetParam().facesLeft);
    EXPECT_EQ(hero.walkRight, !GetParam().facesLeft);
    if (!GetParam().facesLeft) {
        // The walk cycle is neither restarted nor stepped.
        EXPECT_EQ(hero.currentFrame, frameBefore);
        EXPECT_TRUE(hero.isInvoking("WalkAnimation"));
    }
    world.frames(2);
    // Read after the world step, which has taken the drag off the speed the step gave.
    EXPECT_NEAR(hero.GetXVelocity(), GetParam().facesLeft ? -hero.moveVelocitySlow : hero.moveVelocitySlow,
                1);
}

INSTANTIATE_TEST_SUITE_P(Directions, PlayerTurning,
                         ::testing::Values(TurnCase{"SameDirection", false, false},
                                           TurnCase{"OtherDirection", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerTurning, StandingStillAWalkAlreadyHeldIsNotRestarted) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    // Marks the walk as held although he is not moving. The call to the left must then be ignored,
    // which shows in his still facing right.
    hero.walkActivated = true;
    hero.StartWalk(true);
    EXPECT_FALSE(hero.isFlipped());
}

TEST(PlayerWalk, TheWalkCycleShowsEveryWalkFrameButTheLast) {
    PlayerWorld world;
    // Starts far to the left so that three seconds of walking stay on the ground; in the air
    // another set of frames could be shown.
    PlayerController& hero = world.standingHero(-40);
    world.press(Key::Right);
    std::set<int> shown;
    for (int frame = 0; frame < 180; ++frame) {
        world.frames(1);
        ASSERT_EQ(hero.currentFrameArray, &hero.walkFrames);
        shown.insert(hero.currentFrameIndex);
        EXPECT_NE(hero.render->sprite(), SpriteAtlas::find("hero_big_walk_4"));
    }
    // Comparing the whole set proves two things: indices 0 to 3 all appeared, and no other did.
    EXPECT_EQ(shown, (std::set<int>{0, 1, 2, 3}));
}

TEST(PlayerWalk, RunningSpeedsUpTheHeroAndHisWalkCycle) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero(-40);
    world.press(Key::Right);
    EXPECT_FLOAT_EQ(hero.animationSpeed, hero.animationSpeedSlow);
    world.press(Key::Z);
    EXPECT_FLOAT_EQ(hero.animationSpeed, hero.animationSpeedFast);
    world.frames(5);
    // The tolerance covers the drag of the last world step. After the key is released the slow
    // speed is compared exactly, as the release sets it at once.
    EXPECT_NEAR(hero.GetXVelocity(), hero.moveVelocityFast, 1.5f);
    world.release(Key::Z);
    EXPECT_FLOAT_EQ(hero.GetXVelocity(), hero.moveVelocitySlow);
}

TEST(PlayerWalk, ReleasingTheWalkStopsTheHeroAndShowsTheIdleFrame) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    world.press(Key::Right);
    world.frames(10);
    world.release(Key::Right);
    EXPECT_FALSE(hero.walkActivated);
    EXPECT_EQ(hero.GetXVelocity(), 0);
    EXPECT_EQ(hero.currentFrameArray, &hero.idleFrames);
}

TEST(PlayerSquat, OnlyAHeroStandingStillSquats) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    world.press(Key::Down);
    EXPECT_EQ(hero.currentFrameArray, &hero.squatFrames);
    world.release(Key::Down);
    EXPECT_EQ(hero.currentFrameArray, &hero.idleFrames);
    world.press(Key::Right);
    world.frames(3);
    // Called directly while he walks; the walk frames must stay, although the same request
    // squatted him when he stood.
    hero.Squat();
    EXPECT_EQ(hero.currentFrameArray, &hero.walkFrames);
}

TEST(PlayerLeftEdge, TheLeftBoundFollowsTheHeroRightAndNeverBack) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero(5);
    const float half = GameManager::Instance().cameraWidth * 0.5f;
    // With a width of 0 the bound would lie on the hero himself and the comparison with half a
    // view would mean nothing.
    ASSERT_GT(half, 0);
    ASSERT_NE(hero.cameraCollider, nullptr);
    world.press(Key::Right);
    world.seconds(3);
    world.release(Key::Right);
    // Lets the view come to rest before the bound is read, since the rest of the test holds it to
    // that value.
    world.seconds(1);
    const float bound = GameManager::Instance().mapBoundsMin;
    EXPECT_NEAR(bound, PlayerWorld::at(hero).x - half, 0.5f);
    EXPECT_FLOAT_EQ(hero.cameraCollider->transform().position().x, bound);
    world.press(Key::Left);
    world.seconds(3);
    EXPECT_FLOAT_EQ(GameManager::Instance().mapBoundsMin, bound);
    // The barrier stops him at the left edge of the view.
    EXPECT_GE(PlayerWorld::at(hero).x, bound);
    // Together with the check above this puts him within one unit of the bound, so he really
    // walked back to the barrier and did not stop short of it.
    EXPECT_LT(PlayerWorld::at(hero).x, bound + 1);
}

TEST(PlayerFeet, OnlyGroundCountsAsFeetContact) {
    PlayerWorld world;
    world.flatGround();
    GameObject& crate = world.solid(-20, 0, 1, 1);
    // Without the ground tag the crate still holds him up: he comes to rest on its top at height 0
    // while feetContact stays 0.
    crate.setTag("Untagged");
    PlayerController& hero = world.hero({-19.5f, 1, 0});
    world.seconds(0.5f);
    EXPECT_EQ(hero.feetContact, 0);
    EXPECT_NEAR(PlayerWorld::at(hero).y, 0, 0.05f);
}

TEST(PlayerFeet, LandingWithoutAWalkStopsAndShowsTheIdleFrame) {
    PlayerWorld world;
    world.flatGround();
    PlayerController& hero = world.hero({5, 0, 0});
    // Sideways speed without a walk, as after a push. The landing itself has to remove it.
    hero.rigid->setVelocity({4, 0});
    // Returns in the frame of the landing, so a speed of exactly 0 cannot be the work of slow
    // friction.
    ASSERT_TRUE(world.runUntil([&] { return hero.feetContact == 1; }));
    EXPECT_EQ(hero.GetXVelocity(), 0);
    EXPECT_EQ(hero.currentFrameArray, &hero.idleFrames);
}
