/*
 * Times two enemies that leap up from below: the fireball, which repeats its leap by itself once
 * it has woken in view, and the flying fish, which waits for the hero to be near. The fireball
 * test samples the height every frame and works out the take-offs from the changes. The fish tests
 * follow the fish's started flag, which stays true from take-off to the end of the fall, and
 * measure leap and rest between its changes.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyFireball.hpp"
#include "enemies/EnemyFlyingFish.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/Random.hpp"

#include <vector>

using namespace enemytest;

namespace {

/// The low and high ends of a fireball's leap for a view of half height 7.
constexpr float UNDER_VIEW = -8.75f;
// With a half height of 7, the low end is 1.25 × 7 = 8.75 below the centre and the high end 0.75 ×
// 7 = 5.25 above it. The flying fish leaps to the same high end.
constexpr float UPPER_QUARTER = 5.25f;
/// Slack for the frame in which a tween or a wait ends.
constexpr float STEP = 2 * FRAME;

float y(const GameObject& object) {
    return object.transform().position().y;
}

} // namespace

TEST(EnemyFireball, FirstLeapsWithinASecondOfWakingThenEveryFourSecondsUprightOnlyWhileRising) {
    // Fixed seeds make the random wait before the first leap repeatable. That leap may come at any
    // time within the first second, while the later ones must keep their 4 s spacing for every
    // seed.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u}) {
        EnemyWorld world;
        Random::seed(seed);
        GameObject& fireball = *Templates::instantiate("fireballPrefab", {3, GROUND_TOP, 0});
        GameObject& asleep = *Templates::instantiate("fireballPrefab", {30, GROUND_TOP, 0});
        auto& base = *fireball.getComponent<EnemyControllerBase>();
        world.frames(1);
        EXPECT_FLOAT_EQ(y(fireball), UNDER_VIEW) << seed;
        ASSERT_TRUE(world.runUntil([&] { return base.started; }, 0.1f)) << seed;

        const double woke = Time::time();
        std::vector<double> rises;
        float top = y(fireball);
        float last = y(fireball);
        bool rising = false;
        // 13 s is enough for three take-offs even if the first comes as late as it may: at 1, 5
        // and 9 s.
        while (Time::time() - woke < 13) {
            world.frames(1);
            float now = y(fireball);
            // A take-off is the first frame that gains height after a fall or the initial rest;
            // further rising frames of the same leap are not counted again.
            if (now > last && !rising) rises.push_back(Time::time() - woke);
            // A frame with no change of height keeps the old direction, so a halt at the top or
            // bottom is not mistaken for a turn.
            if (now != last) rising = now > last;
            // Half way up it is upright, half way down upside down.
            if (last < 0 && now >= 0) {
                EXPECT_FALSE(base.render->flipY()) << seed;
            }
            if (last > 0 && now <= 0) {
                EXPECT_TRUE(base.render->flipY()) << seed;
            }
            top = std::max(top, now);
            last = now;
        }
        ASSERT_GE(rises.size(), 3u) << seed;
        EXPECT_LE(rises[0], 1 + STEP) << seed;
        for (std::size_t i = 1; i < rises.size(); ++i)
            EXPECT_NEAR(rises[i] - rises[i - 1], 4, STEP) << seed << ": leap " << i;
        EXPECT_FLOAT_EQ(top, UPPER_QUARTER) << seed;
        EXPECT_FLOAT_EQ(y(asleep), UNDER_VIEW) << seed << ": out of view it never leaps";
    }
}

namespace {

/// A flying fish low in a pit beside the hero, who stands still on the ground the whole time.
struct FishWorld : EnemyWorld {
    // The EnemyWorld base is built before these members, so the world exists when the fish is
    // made. The constructor body then adds ground, sound and hero before the first frame runs, so
    // the fish never updates without a hero.
    GameObject& fishObject = *Templates::instantiate("flyingFishPrefab", {3, -6.5f, 0});
    EnemyFlyingFish& fish = *fishObject.getComponent<EnemyFlyingFish>();
    EnemyControllerBase& base = *fishObject.getComponent<EnemyControllerBase>();

    FishWorld() {
        // The ground runs from -30 to 1, so the fish at x 3 is clear of its edge and three units
        // from the hero at 0.
        solid(-30, GROUND_TOP, 31, 2);
        music->flyingFishClip = testsupport::madeUpClip("splash", 0.5f);
        Templates::instantiate("playerPrefab", {0, GROUND_TOP + 0.5f, 0});
        frames(1);
    }
    /// Runs to the end of the current leap's fall; the game seconds it took, or -1.
    float untilFallEnds() {
        const double from = Time::time();
        // The -1 for a fall that does not end within 10 s fails the callers' check for a time
        // above zero.
        return runUntil([&] { return !fish.started; }, 10) ? static_cast<float>(Time::time() - from) : -1;
    }
};

} // namespace

TEST(EnemyFlyingFish, LeapsWhenTheHeroIsNearAndNotAgainUntilTwoSecondsAfterItsFallWithHimBeside) {
    FishWorld world;
    GameObject& far = *Templates::instantiate("flyingFishPrefab", {10, -6.5f, 0});
    ASSERT_TRUE(world.runUntil([&] { return world.fish.started; }, 0.1f));
    EXPECT_EQ(world.effectsNamed("splash"), 1);
    const float low = world.fish.initY;
    const float height = world.fish.moveTo - low;
    EXPECT_FLOAT_EQ(world.fish.moveTo, UPPER_QUARTER);

    float top = low;
    const double from = Time::time();
    ASSERT_TRUE(world.runUntil([&] {
        top = std::max(top, y(world.fishObject));
        return !world.fish.started;
    }));
    float leap = static_cast<float>(Time::time() - from);
    EXPECT_FLOAT_EQ(top, UPPER_QUARTER);
    // moveSpeedUp and moveSpeedDown act as seconds per unit of height, not as speeds: a greater
    // height makes the leap longer. The wait before going down is added once, whatever the height.
    EXPECT_NEAR(leap, height * (world.fish.moveSpeedUp + world.fish.moveSpeedDown) + world.fish.delayGoDown,
                2 * STEP);
    EXPECT_FLOAT_EQ(y(world.fishObject), low);

    for (int leapNumber = 2; leapNumber <= 3; ++leapNumber) {
        // The rest is timed from the end of the previous fall, so each turn of the loop must run
        // the leap to its end before the next one reads the clock.
        const double fell = Time::time();
        ASSERT_TRUE(world.runUntil([&] { return world.fish.started; }, 5)) << leapNumber;
        EXPECT_NEAR(Time::time() - fell, 2, STEP) << "leap " << leapNumber << " waits out the rest";
        ASSERT_GT(world.untilFallEnds(), 0) << leapNumber;
    }
    EXPECT_FALSE(far.getComponent<EnemyFlyingFish>()->started) << "7 units from the hero it stays down";
    EXPECT_EQ(y(far), low);
}

TEST(EnemyFlyingFish, AFishKilledWhileItRestsDoesNotLeapAgain) {
    FishWorld world;
    ASSERT_TRUE(world.runUntil([&] { return world.fish.started; }, 0.1f));
    ASSERT_GT(world.untilFallEnds(), 0);
    // A dead fish that lies there fading for longer than its rest.
    world.base.fallDownAfterDie = false;
    world.base.waitSecondsToAnimateDie = 5;
    world.base.DecreaseLife();
    ASSERT_TRUE(world.base.isDead());
    // Three seconds outlast the two-second rest but not the five seconds of dying, so a further
    // leap would show and the fish is still there to be read.
    world.seconds(3);
    EXPECT_FALSE(world.fish.started);
    EXPECT_FLOAT_EQ(y(world.fishObject), world.fish.initY);
}
