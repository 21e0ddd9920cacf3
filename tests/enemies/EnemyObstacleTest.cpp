/*
 * Checks that one marker keeps a walker from getting past x -4 within five seconds, while a second
 * marker 0.4 units beside it lets the walker through.
 */
#include "EnemyWorld.hpp"

using namespace enemytest;

TEST(EnemyObstacle, WalkersPassWhereTwoMarkersOverlap) {
    struct Case {
        std::vector<float> markers;
        bool passes;
    };
    for (const Case& c : {Case{{-2}, false}, Case{{-2, -1.6f}, true}}) {
        EnemyWorld world;
        world.flatGround();
        for (float left : c.markers)
            world.marker(left);
        EnemyControllerBase& worm = world.walking("mushroomPrefab", 2);
        EXPECT_EQ(world.runUntil([&] { return EnemyWorld::x(worm) < -4; }, 5), c.passes) << c.markers.size();
    }
}
