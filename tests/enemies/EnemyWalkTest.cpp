/*
 * Checks how walking enemies wake, turn, animate and leave the level. An enemy stays paused until
 * it is within range of the camera's centre and its delay has run out, then heads left. The tests
 * place enemies and obstacles in a fresh world and read the flip state, the horizontal velocity
 * and the position after stepping it.
 */
#include "EnemyWorld.hpp"

using namespace enemytest;

namespace {
/// Farthest distance from the camera's centre at which an enemy still wakes.
const float VIEW_RANGE = 0.55f * VIEW_WIDTH;
} // namespace

TEST(EnemyWaking, AnEnemyBeyondTheViewRangeWaitsAndOneWithinItStartsAfterItsDelayHeadingLeft) {
    struct Case {
        float x;
        float delay;
    };
    // The cases lie half a unit inside the range on either side, with and without a delay.
    for (Case c :
         {Case{VIEW_RANGE - 0.5f, 0}, Case{VIEW_RANGE - 0.5f, 1.5f}, Case{-VIEW_RANGE + 0.5f, 0.5f}}) {
        EnemyWorld world;
        world.flatGround(-40, 80);
        // Moves 2 units further out on the same side: from half a unit inside the range to 1.5
        // units outside it.
        EnemyControllerBase& far = world.enemy("mushroomPrefab", c.x + (c.x > 0 ? 2 : -2));
        EnemyControllerBase& near = world.enemy("mushroomPrefab", c.x);
        near.movemeneDelay = c.delay;
        // Even with a delay of 0 the enemy is still paused after the first frame, so the delay is
        // timed from here.
        world.frames(1);
        EXPECT_TRUE(near.isPaused());
        double begin = Time::time();
        ASSERT_TRUE(world.runUntil([&] { return near.started; })) << c.x;
        EXPECT_NEAR(Time::time() - begin, c.delay, 0.05) << c.x;
        world.frames(2);
        EXPECT_FALSE(near.isPaused());
        EXPECT_FALSE(near.isFlipped());
        EXPECT_LT(EnemyWorld::vx(near), 0);
        EXPECT_FALSE(far.started) << "an enemy beyond the range waits";
        EXPECT_EQ(EnemyWorld::vx(far), 0);
    }
}

TEST(EnemyWalking, AWalkerTurnsAtAWallAMarkerAndAnotherEnemy) {
    struct Case {
        const char* what;
        std::function<void(EnemyWorld&)> place;
    };
    // Walls and markers take their left side, so these fill -2 to -1, while the crab is centred on
    // -2. Its velocity of 0 keeps it in place as an obstacle.
    const Case cases[] = {
        {"wall", [](EnemyWorld& w) { w.wall(-2); }},
        {"marker", [](EnemyWorld& w) { w.marker(-2); }},
        {"enemy standing", [](EnemyWorld& w) { w.enemy("crabPrefab", -2).movementVelocity = 0; }},
    };
    for (const Case& c : cases) {
        EnemyWorld world;
        world.flatGround();
        c.place(world);
        EnemyControllerBase& walker = world.walking("mushroomPrefab", 2);
        ASSERT_TRUE(world.runUntil([&] { return walker.isFlipped(); }, 3)) << c.what;
        // Gives the velocity a few frames to follow the flip. The positive movement velocity then
        // means walking right.
        world.frames(3);
        EXPECT_NEAR(EnemyWorld::vx(walker), walker.movementVelocity, 0.01f) << c.what;
        // An obstacle's right side is at about -1, so a walker left of -1.5 would have pushed into
        // it instead of turning.
        EXPECT_GT(EnemyWorld::x(walker), -1.5f) << c.what;
        world.seconds(1);
        EXPECT_GT(EnemyWorld::x(walker), 0) << c.what << " walks away after the turn";
    }
}

TEST(EnemyWalking, TheWalkCycleShowsEachFrameForAnimationSpeedSeconds) {
    EnemyWorld world;
    world.flatGround();
    EnemyControllerBase& worm = world.walking("mushroomPrefab", 2);
    worm.animationSpeed = 0.1f;
    world.frames(1);
    std::vector<const Sprite*> shown;
    for (int i = 0; i < 60; ++i) {
        // Records a picture only when it differs from the last one, so the list holds changes and
        // not frames.
        if (shown.empty() || shown.back() != worm.render->sprite()) shown.push_back(worm.render->sprite());
        world.frames(1);
    }
    // 1 s at 0.1 s a frame: ten changes, through every walk frame in order.
    ASSERT_GE(shown.size(), 9u);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        // The search returns the first match, so the check relies on no picture appearing twice in
        // the walk cycle.
        auto at = std::find(worm.walkSprites.begin(), worm.walkSprites.end(), shown[i - 1]);
        ASSERT_NE(at, worm.walkSprites.end());
        // The last picture is followed by the first again.
        auto next = std::next(at) == worm.walkSprites.end() ? worm.walkSprites.begin() : std::next(at);
        EXPECT_EQ(shown[i], *next);
    }
}

TEST(EnemyWalking, AnEnemyThatFallsToMinusFourteenIsRemovedAliveOrNot) {
    for (bool dead : {false, true}) {
        EnemyWorld world;
        // The ground reaches only from -1 to 1, so a walker starting at 0 soon steps off its left
        // edge. A dead one falls as well.
        world.solid(-1, GROUND_TOP, 2, 2);
        EnemyControllerBase& walker = world.walking("mushroomPrefab", 0);
        if (dead) walker.DieFlipVertical();
        double begin = Time::time();
        ASSERT_TRUE(world.runUntil([&] { return GameObject::find("mushroomPrefab") == nullptr; }, 6)) << dead;
        // The way from the ground's top at -5 down to -14 is 9 units, so a removal within a second
        // would have come too early.
        EXPECT_GT(Time::time() - begin, 1) << dead << " it fell some way first";
        EXPECT_TRUE(GameObject::findGameObjectsWithTag("Enemy").empty());
    }
}
