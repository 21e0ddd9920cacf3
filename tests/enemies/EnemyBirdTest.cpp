/*
 * Follows a bird on its patrol between its starting x and a point five units to the left. One test
 * lets it fly freely and records its extremes and turns; the other moves it just past each end
 * while it is unstarted, paused or dead.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyBird.hpp"

using namespace enemytest;

TEST(EnemyBird, PatrolsFromItsStartToFiveUnitsLeftOfIt) {
    for (float start : {-3.0f, 0.0f, 4.5f}) {
        EnemyWorld world;
        EnemyControllerBase& bird = world.walking("birdPrefab", start);
        float lowest = start;
        float highest = start;
        int turns = 0;
        bool wasRight = bird.isFlipped();
        world.runUntil(
            [&] {
                lowest = std::min(lowest, EnemyWorld::x(bird));
                highest = std::max(highest, EnemyWorld::x(bird));
                // The comparison adds 1 in a frame where the facing changed and 0 otherwise, so
                // turns counts the flips.
                turns += bird.isFlipped() != wasRight;
                wasRight = bird.isFlipped();
                return false;
            },
            8);
        EXPECT_GE(turns, 3) << start;
        // An end may be overshot by the distance flown in 0.02 s, because the bird turns only
        // after reaching it.
        float step = bird.movementVelocity * 0.02f;
        EXPECT_NEAR(lowest, start - 5, step) << start;
        EXPECT_NEAR(highest, start, step) << start;
    }
}

TEST(EnemyBird, TurnsAtItsEndsInEveryState) {
    struct Case {
        const char* state;
        std::function<void(EnemyControllerBase&)> put;
    };
    for (const Case& c : {Case{"not started", [](EnemyControllerBase&) {}},
                          Case{"paused", [](EnemyControllerBase& b) { b.setPaused(true); }},
                          Case{"dead", [](EnemyControllerBase& b) { b.lifes = 0; }}}) {
        EnemyWorld world;
        EnemyControllerBase& bird = world.enemy("birdPrefab", 100);
        world.frames(1);
        c.put(bird);
        bool facing = bird.isFlipped();
        // With its start at 100 the left end is 95, so 94.9 lies 0.1 beyond it, as 100.1 does on
        // the other side.
        bird.transform().setPosition({94.9f, bird.transform().position().y, 0});
        world.frames(1);
        EXPECT_NE(bird.isFlipped(), facing) << c.state << ": past its left end";
        facing = bird.isFlipped();
        bird.transform().setPosition({100.1f, bird.transform().position().y, 0});
        world.frames(1);
        EXPECT_NE(bird.isFlipped(), facing) << c.state << ": past its start";
    }
}
