#include "EnemyHero.hpp"

#include "enemies/EnemyGhost.hpp"

using namespace enemytest;

namespace {

struct Ghost {
    EnemyControllerBase& base;
    EnemyGhost& haunt;
    Vec3 at() const { return base.transform().position(); }
};

Ghost ghostAt(EnemyWorld& world, Vec3 at) {
    EnemyControllerBase& base = world.enemy("ghostPrefab", at.x);
    // The height has to be set here, because world.enemy is given nothing but x.
    base.transform().setPosition(at);
    world.music->ghostClip = testsupport::madeUpClip("ghost", 0.5f);
    return {base, *base.gameObject().getComponent<EnemyGhost>()};
}

} // namespace

TEST(EnemyGhost, WaitsHighUpUntilTheViewComesNear) {
    EnemyWorld world;
    heroStandIn({0, GROUND_TOP, 0});
    Ghost ghost = ghostAt(world, {30, 8, 0});
    world.seconds(1);
    EXPECT_FALSE(ghost.haunt.started);
    EXPECT_EQ(ghost.at().y, 8);
    world.cameraObject.transform().setPosition({25, 0, 0});
    world.frames(2);
    EXPECT_TRUE(ghost.haunt.started);
    EXPECT_LT(ghost.at().y, 8);
}

TEST(EnemyGhost, DoesNotAttackWhileTheHeroFalls) {
    struct Case {
        float heroVy;
        bool attacks;
    };
    // Standing, rising and falling hero: a negative vertical speed is what holds the attack back.
    for (Case c : {Case{0, true}, Case{2, true}, Case{-1, false}}) {
        EnemyWorld world;
        Rigidbody2D& hero = heroStandIn({0, 5, 0});
        hero.setVelocity({0, c.heroVy});
        Ghost ghost = ghostAt(world, {2, 12, 0});
        world.seconds(0.7f);
        float heroY = hero.transform().position().y;
        EXPECT_LT(ghost.at().y, heroY + 1.5f) << c.heroVy << ": down at the hero's height";
        EXPECT_EQ(ghost.haunt.startedAttack, c.attacks) << c.heroVy;
        // A standing hero keeps his height, so the ghost can be compared with it. A rising one has
        // moved on since the ghost stopped.
        if (c.heroVy == 0) {
            EXPECT_NEAR(ghost.at().y, heroY + 1.5f, 0.35f) << c.heroVy << ": it stopped there";
        }
    }
}

TEST(EnemyGhost, KeepsDroppingUntilTheHeroStopsFallingThenAttacks) {
    EnemyWorld world;
    Rigidbody2D& hero = heroStandIn({0, 5, 0});
    hero.setVelocity({0, -1});
    Ghost ghost = ghostAt(world, {2, 12, 0});
    world.seconds(0.6f);
    float low = ghost.at().y;
    world.frames(1);
    EXPECT_LT(ghost.at().y, low) << "still dropping";
    hero.setVelocity({0, 0});
    world.frames(2);
    EXPECT_TRUE(ghost.haunt.startedAttack);
    float stopped = ghost.at().y;
    world.frames(10);
    EXPECT_EQ(ghost.at().y, stopped);
}

TEST(EnemyGhost, PausesThenSweepsLeftSixtyTwoUnitsInFourSecondsAndIsGone) {
    EnemyWorld world;
    heroStandIn({0, GROUND_TOP, 0});
    Ghost ghost = ghostAt(world, {4, 8, 0});
    ASSERT_TRUE(world.runUntil([&] { return ghost.haunt.startedAttack; }, 2));
    const float from = ghost.at().x;
    // 0.45 s lies just inside the pause and 0.1 s more lies just past it, so the sweep must start
    // about half a second after startedAttack.
    world.seconds(0.45f);
    EXPECT_EQ(ghost.at().x, from) << "the pause";
    EXPECT_EQ(world.effectsNamed("ghost"), 0);
    world.seconds(0.1f);
    EXPECT_EQ(world.effectsNamed("ghost"), 1) << "its cry as the sweep starts, in view";
    // 0.45 + 0.1 + 1.95 = 2.5 s, which is the half-second pause plus two seconds of sweep. 62
    // units in 4 s is 15.5 a second, hence 31 units by now.
    world.seconds(1.95f);
    EXPECT_NEAR(ghost.at().x, from - 31, 0.6f) << "half way after two seconds";
    EXPECT_TRUE(world.runUntil([] { return removed("ghostPrefab"); }, 2.1f));
}

TEST(EnemyGhost, ADeadGhostDoesNotSweep) {
    EnemyWorld world;
    heroStandIn({0, GROUND_TOP, 0});
    Ghost ghost = ghostAt(world, {4, 8, 0});
    ASSERT_TRUE(world.runUntil([&] { return ghost.haunt.startedAttack; }, 2));
    const float from = ghost.at().x;
    // The ghost dies during its pause. The second that follows outlasts the pause, so a sweep
    // would show both as movement and as a cry.
    ghost.base.lifes = 0;
    world.seconds(1);
    EXPECT_EQ(ghost.at().x, from);
    EXPECT_EQ(world.effectsNamed("ghost"), 0);
}
