/*
 * Puts a frog prefab on flat ground and follows its cycle: it sits paused for three seconds, hops
 * the way it faces, and lands paused again. The tests place it through sittingFrog, let game time
 * run, then read position, speed and pause state from the shared base and the hop's settings from
 * the frog's own component. Waits within a test add up from the frog's creation, so changing one
 * moves the later checks to another point of the cycle.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyFrog.hpp"

using namespace enemytest;

namespace {

struct Frog {
    EnemyControllerBase& base;
    EnemyFrog& hop;
};

Frog sittingFrog(EnemyWorld& world, float x) {
    EnemyControllerBase& base = world.walking("frogPrefab", x);
    return {base, *base.gameObject().getComponent<EnemyFrog>()};
}

} // namespace

TEST(EnemyFrog, SitsStillForThreeSecondsThenHopsTheWayItFaces) {
    for (bool facingRight : {false, true}) {
        EnemyWorld world;
        world.flatGround();
        Frog frog = sittingFrog(world, 2);
        // Flip takes the opposite of facingRight: Flip(false) must give a hop at +xVel, Flip(true)
        // one at -xVel.
        frog.base.Flip(!facingRight);
        float sat = EnemyWorld::x(frog.base);
        // 2.9 s ends just short of the hop; the 0.2 s allowed below then brackets take-off between
        // 2.9 and 3.1 s.
        world.seconds(2.9f);
        EXPECT_EQ(EnemyWorld::x(frog.base), sat) << "it sits";
        EXPECT_TRUE(frog.base.isPaused());
        ASSERT_TRUE(world.runUntil([&] { return frog.base.rigid->velocity().y > 0; }, 0.2f));
        EXPECT_FALSE(frog.base.isPaused()) << "in the air";
        EXPECT_FLOAT_EQ(EnemyWorld::vx(frog.base), facingRight ? frog.hop.xVel : -frog.hop.xVel);
        EXPECT_EQ(frog.base.render->sprite(), frog.hop.jumpSprites[0]);
    }
}

TEST(EnemyFrog, LandsOnlyOnGroundTaggedPhysics) {
    struct Case {
        const char* groundTag;
        bool landed;
    };
    for (Case c : {Case{"Physics", true}, Case{"Untagged", false}}) {
        EnemyWorld world;
        world.flatGround().setTag(c.groundTag);
        Frog frog = sittingFrog(world, 2);
        world.seconds(3.1f);
        ASSERT_FALSE(frog.base.isPaused()) << c.groundTag << ": hopping";
        world.seconds(1.2f);
        EXPECT_EQ(frog.base.isPaused(), c.landed) << c.groundTag;
        // Without a landing the hop's values stay in force: the frog still travels at -xVel and
        // movementVelocity still holds xVel. A landing sets both to zero.
        EXPECT_FLOAT_EQ(EnemyWorld::vx(frog.base), c.landed ? 0 : -frog.hop.xVel) << c.groundTag;
        EXPECT_FLOAT_EQ(frog.base.movementVelocity, c.landed ? 0 : frog.hop.xVel) << c.groundTag;
    }
}

TEST(EnemyFrog, HopsAgainEveryThreeSecondsAndShowsItsSittingFramesBetween) {
    EnemyWorld world;
    world.flatGround();
    Frog frog = sittingFrog(world, 2);
    world.seconds(3.1f);
    float firstTakeOff = EnemyWorld::x(frog.base);
    // 3.1 + 1.5 = 4.6 s: after the first landing and well before the hop at 6 s.
    world.seconds(1.5f);
    ASSERT_TRUE(frog.base.isPaused());
    float firstLanding = EnemyWorld::x(frog.base);
    EXPECT_LT(firstLanding, firstTakeOff - 1) << "a hop covers tiles to the left";
    const Sprite* sitting = frog.base.render->sprite();
    world.seconds(frog.base.animationSpeed + FRAME);
    EXPECT_NE(frog.base.render->sprite(), sitting) << "its sitting frames turn";
    EXPECT_EQ(
        std::count(frog.hop.jumpSprites.begin(), frog.hop.jumpSprites.end(), frog.base.render->sprite()), 0);
    // The waits now come to 6.8 s plus one animation step, enough for the hop at 6 s to start and
    // end.
    world.seconds(2.2f);
    EXPECT_LT(EnemyWorld::x(frog.base), firstLanding - 1) << "the second hop, at 6 s";
    EXPECT_TRUE(frog.base.isPaused());
}

TEST(EnemyFrog, TurnedByAWallInTheAirHopsBackNextTime) {
    EnemyWorld world;
    world.flatGround();
    world.wall(0);
    Frog frog = sittingFrog(world, 2.5f);
    world.seconds(4.5f);
    ASSERT_TRUE(frog.base.isPaused());
    EXPECT_TRUE(frog.base.isFlipped()) << "the wall turned it";
    float landed = EnemyWorld::x(frog.base);
    // 4.5 + 3 = 7.5 s, so one more hop has been made, this time away from the wall at 0.
    world.seconds(3);
    EXPECT_GT(EnemyWorld::x(frog.base), landed + 1);
}

TEST(EnemyFrog, ADeadFrogHopsNoMore) {
    EnemyWorld world;
    world.flatGround();
    Frog frog = sittingFrog(world, 2);
    world.frames(2);
    frog.base.lifes = 0;
    world.frames(1);
    EXPECT_FALSE(frog.hop.isInvoking("Jump"));
}
