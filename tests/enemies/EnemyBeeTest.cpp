/*
 * Flies bees and vertical birds in a fresh enemy world and samples their height to check a
 * vertical flight above the starting point. One component moves both prefabs, so the expected
 * figures come from its own delay and moveDistance fields.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyBee.hpp"

#include "platform/tween/Tween.hpp"

using namespace enemytest;

namespace {
float y(const EnemyControllerBase& e) {
    return e.transform().position().y;
}
} // namespace

TEST(EnemyBee, BeesAndVerticalBirdsFlyUpByTheirDistanceAndBack) {
    for (const char* prefab : {"beePrefab", "verticalBirdPrefab"}) {
        EnemyWorld world;
        EnemyControllerBase& base = world.enemy(prefab, 3);
        const float start = y(base);
        auto& bee = *base.gameObject().getComponent<EnemyBee>();
        float lowest = start;
        float highest = start;
        // The condition stays false on purpose: the run lasts its full time, and the callback only
        // records the extremes of the flight.
        world.runUntil(
            [&] {
                lowest = std::min(lowest, y(base));
                highest = std::max(highest, y(base));
                return false;
            },
            4 * bee.delay + 0.1f);
        EXPECT_FLOAT_EQ(lowest, start) << prefab;
        EXPECT_FLOAT_EQ(highest, start + bee.moveDistance) << prefab;
        EXPECT_EQ(bee.moveTo, start + bee.moveDistance) << prefab;
    }
}

TEST(EnemyBee, WaitsForItsBaseToStart) {
    EnemyWorld world;
    EnemyControllerBase& base = world.enemy("beePrefab", 100);
    const float start = y(base);
    world.seconds(2);
    EXPECT_EQ(y(base), start);
    EXPECT_FALSE(base.gameObject().getComponent<EnemyBee>()->started);
}

TEST(EnemyBee, ADeadBeeStopsItsFlight) {
    EnemyWorld world;
    EnemyControllerBase& base = world.enemy("beePrefab", 3);
    world.seconds(0.5f);
    ASSERT_TRUE(isTweening(base.gameObject()));
    // The lives are zeroed directly instead of through DecreaseLife, so the running tween has to
    // end within one ordinary frame.
    base.lifes = 0;
    world.frames(1);
    EXPECT_FALSE(isTweening(base.gameObject()));
}
