#include "PlatformsWorld.hpp"

#include "objects/MovingPlatformHorizontal.hpp"
#include "objects/MovingPlatformVertical.hpp"
#include "objects/PlatformQuad.hpp"
#include "objects/Moving_Platform_Big.hpp"

#include "platform/input/Input.hpp"

#include <algorithm>
#include <cmath>

using objectstest::PlatformsWorld;

namespace {

struct Ride {
    const char* prefab;
    /// Where it is placed, and how long its whole cycle takes at most.
    Vec3 at;
    float cycleSeconds;
};

/// The platform the hero rides: the ring's is its top one.
GameObject& ridden(GameObject& placed) {
    if (auto* quad = placed.getComponent<PlatformQuad>()) return quad->smalls[1]->gameObject();
    return placed;
}

struct Drift {
    float along = 0;
    float height = 0;
    bool lostFeet = false;
};

/// Rides `ride` for its cycle at `fps` and measures how far the hero strays from where he stood on
/// it: along the plank and in height above it.
Drift rideAt(const Ride& ride, float fps) {
    PlatformsWorld world;
    PlayerController& hero = world.heroWith(1, 0);
    GameObject& platform = ridden(world.make(ride.prefab, ride.at));
    const Vec3 start = platform.transform().position();
    hero.transform().setPosition({start.x, PlatformsWorld::top(platform), 0});
    hero.rigid->setGravityScale(3);
    world.runAt(1 / fps, 0.1f);
    const float offset = hero.transform().position().x - platform.transform().position().x;
    Drift drift;
    world.runAt(1 / fps, ride.cycleSeconds, [&] {
        const Vec3 at = hero.transform().position();
        drift.along = std::max(drift.along, std::fabs(at.x - platform.transform().position().x - offset));
        drift.height = std::max(drift.height, std::fabs(at.y - PlatformsWorld::top(platform)));
        drift.lostFeet |= hero.feetContact == 0;
    });
    return drift;
}

} // namespace

TEST(PlatformRide, AStandingHeroStaysPutOnEveryMovingPlatformForItsWholeCycleAtAnyFrameRate) {
    const Ride rides[] = {
        {"horizontalPlatofrmPrefab", {4, -3, 0}, 2 * 10 / 6.0f},
        {"verticalPlatofrmPrefab", {4, -5, 0}, 2 * 12 / 6.0f},
        {"zigZagPlatofrmPrefab", {6, -6, 0}, 8 * 4 / 6.0f},
        // Three laps: the view's left edge, trailing his farthest x, would push him on the second.
        {"quadPlatofrmPrefab", {12, 0, 0}, 3 * 8 * 5.5f / 7},
        {"jointPlatofrmPrefab", {4, -3, 0}, 12 / 4.0f},
    };
    for (const Ride& ride : rides)
        for (float fps : {30.0f, 60.0f, 144.0f}) {
            SCOPED_TRACE(testing::Message() << ride.prefab << " at " << fps << " frames per second");
            const Drift drift = rideAt(ride, fps);
            EXPECT_LT(drift.along, 0.001f);
            // He rests 0.015 above the plank: the bodies' contact skin.
            EXPECT_LT(drift.height, 0.02f);
            EXPECT_FALSE(drift.lostFeet);
        }
}

TEST(PlatformRide, AHeroJumpingFromARisingShuttleLandsBackOnItAndRidesOnAtAnyFrameRate) {
    for (float fps : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(testing::Message() << fps << " frames per second");
        PlatformsWorld world;
        // Named apart: lambdas cannot capture structured bindings in every compiler we build with.
        const auto ride = world.heroOn("verticalPlatofrmPrefab", {4, -6, 0});
        const auto hero = ride.first;
        const auto shuttle = ride.second;
        world.runAt(1 / fps, 0.2f);
        ASSERT_GT(hero->feetContact, 0);
        world.keys.queue(Key::Space, true);
        world.runAt(1 / fps, 0.1f);
        EXPECT_EQ(hero->feetContact, 0) << "he took off";
        world.keys.queue(Key::Space, false);
        EXPECT_TRUE(world.runUntilAt(
            1 / fps, [&] { return hero->feetContact > 0; }, 3))
            << "he came down on it";
        world.runAt(1 / fps, 0.1f);
        float height = 0;
        world.runAt(1 / fps, 2, [&] {
            height =
                std::max(height, std::fabs(hero->transform().position().y - PlatformsWorld::top(*shuttle)));
        });
        EXPECT_LT(height, 0.02f);
        EXPECT_EQ(hero->transform().position().x, 4);
    }
}

TEST(PlatformRide, AHeroJumpingFromAShuttleWhileStandingKeepsItsSpeedAndComesDownOnItAgain) {
    for (bool held : {false, true})
        for (float fps : {30.0f, 60.0f, 144.0f}) {
            SCOPED_TRACE(testing::Message() << (held ? "held" : "tapped") << " jump at " << fps << " fps");
            PlatformsWorld world;
            const auto ride = world.heroOn("horizontalPlatofrmPrefab", {4, -3, 0});
            const auto hero = ride.first;
            const auto shuttle = ride.second;
            world.runAt(1 / fps, 0.2f);
            world.keys.queue(Key::Space, true);
            world.runAt(1 / fps, held ? 0.6f : 1 / fps);
            world.keys.queue(Key::Space, false);
            world.runAt(1 / fps, 0.1f);
            ASSERT_EQ(hero->feetContact, 0) << "he took off";
            const float speed = shuttle->getComponent<Rigidbody2D>()->velocity().x;
            // Set before each step; the step's drag on a rising hero takes up to 6 % off again.
            EXPECT_NEAR(hero->rigid->velocity().x, speed, 0.07f * std::fabs(speed));
            ASSERT_TRUE(world.runUntilAt(
                1 / fps, [&] { return hero->feetContact > 0; }, 3));
            EXPECT_LT(std::fabs(hero->transform().position().x - shuttle->transform().position().x), 1.5f)
                << "he came down on the plank";
            EXPECT_GT(hero->transform().position().y, PlatformsWorld::top(*shuttle) - 0.05f);
            world.runAt(1 / fps, 0.1f);
            EXPECT_EQ(hero->rigid->velocity().x, 0) << "landed, he rides by the platform's moves again";
        }
}
