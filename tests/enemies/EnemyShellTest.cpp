/*
 * Takes snails and turtles through their shell states: resting after a stomp, walking again with
 * the life restored, or sliding after a kick. RestingShell does the shared set-up and hands over a
 * shell that has just been stomped. From there the tests call Slide, StopMovement and
 * ResumeMovementInvoke directly instead of bringing in a hero. Slide(true) sends the shell left
 * and Slide(false) right.
 */
#include "EnemyWorld.hpp"

using namespace enemytest;

namespace {
/// A shell kind walking on flat ground at x 2, struck once as a stomp does.
struct RestingShell {
    EnemyWorld world;
    EnemyControllerBase* shell = nullptr;

    explicit RestingShell(const char* prefab = "snailPrefab") {
        world.flatGround();
        shell = &world.walking(prefab, 2);
        world.frames(2);
        // One strike takes the shell from two lives to one, which makes it rest instead of dying;
        // the frame after it lets the rest take hold.
        shell->DecreaseLife();
        world.frames(1);
    }
};
} // namespace

TEST(EnemyShell, BothShellKindsRestAfterAStompAndWalkAgainWithTheirLivesBack) {
    for (const char* prefab : {"snailPrefab", "turtlePrefab"}) {
        RestingShell s(prefab);
        EnemyControllerBase& shell = *s.shell;
        EXPECT_EQ(shell.lifes, 1) << prefab;
        EXPECT_TRUE(shell.isPaused()) << prefab;
        EXPECT_TRUE(shell.rigid->isKinematic()) << prefab;
        EXPECT_EQ(shell.render->sprite(), shell.dieSprites.at(0)) << prefab << " shows its shell";
        float restX = EnemyWorld::x(shell);
        // The first wait ends 0.2 s before the rest is over and the second about 0.2 s after it,
        // so waking is pinned to increaseLifeTime.
        s.world.seconds(shell.increaseLifeTime - 0.2f);
        EXPECT_TRUE(shell.isPaused()) << prefab;
        EXPECT_FLOAT_EQ(EnemyWorld::x(shell), restX) << prefab << " lies still";
        s.world.seconds(0.4f);
        EXPECT_FALSE(shell.isPaused()) << prefab;
        EXPECT_EQ(shell.lifes, 2) << prefab;
        EXPECT_FALSE(shell.rigid->isKinematic()) << prefab;
        EXPECT_LT(EnemyWorld::vx(shell), 0) << prefab << " walks left again";
    }
}

TEST(EnemyShell, AKickedShellSlidesAndBouncesFromAWallWithTheSoundOnlyInViewRange) {
    struct Case {
        float cameraX;
        int sounds;
    };
    // The slide and the bounce are the same in both cases; moving the camera to x 40 silences the
    // bounce and changes nothing else.
    for (Case c : {Case{0, 1}, Case{40, 0}}) {
        RestingShell s;
        EnemyControllerBase& shell = *s.shell;
        s.world.wall(-3);
        shell.Slide(true);
        s.world.cameraObject.transform().setPosition({c.cameraX, 0, -10});
        EXPECT_TRUE(shell.GetSliding());
        EXPECT_FALSE(shell.isPaused());
        s.world.frames(2);
        EXPECT_NEAR(EnemyWorld::vx(shell), -shell.slideVelocity, 0.01f);
        ASSERT_TRUE(s.world.runUntil([&] { return shell.isFlipped(); }, 1)) << c.cameraX;
        s.world.frames(2);
        EXPECT_NEAR(EnemyWorld::vx(shell), shell.slideVelocity, 0.01f) << c.cameraX;
        EXPECT_EQ(s.world.effectsNamed("bounce"), c.sounds) << c.cameraX;
        EXPECT_FALSE(shell.isPaused()) << "a kick cancels the rest";
        // A second wall keeps the sliding shell on the ground while the rest time passes.
        s.world.wall(3);
        // The whole rest time passes while the shell slides. Had the kick left the countdown
        // running, the shell would be back at two lives.
        s.world.seconds(shell.increaseLifeTime);
        ASSERT_FALSE(removed("snailPrefab")) << c.cameraX;
        EXPECT_EQ(shell.lifes, 1) << "the life comes back only by resting";
    }
}

TEST(EnemyShell, AShellSlidesThroughMarkersAndAStompOnItRestsItAgain) {
    RestingShell s;
    EnemyControllerBase& shell = *s.shell;
    s.world.marker(-2);
    shell.Slide(true);
    EXPECT_TRUE(s.world.runUntil([&] { return EnemyWorld::x(shell) < -4; }, 1)) << "passes the marker";
    EXPECT_FALSE(shell.isFlipped());
    // These two calls together act as the stomp: the first ends the slide and pauses the shell,
    // the second starts the countdown that gives back the life and the walk.
    shell.StopMovement();
    shell.ResumeMovementInvoke();
    EXPECT_FALSE(shell.GetSliding());
    EXPECT_TRUE(shell.isPaused());
    s.world.seconds(shell.increaseLifeTime + 0.2f);
    EXPECT_EQ(shell.lifes, 2);
    EXPECT_FALSE(shell.isPaused());
}

TEST(EnemyShell, ASlidingShellKnocksOffWhatItMeetsOrIsKnockedOffItself) {
    struct Case {
        const char* what;
        // Applied to the other enemy after its first frame, before the shell is kicked at it.
        std::function<void(EnemyControllerBase&)> tune;
        bool otherDies;
        bool shellDies;
    };
    // The four cases cover every outcome of the two flags: the other falls, the shell falls, both
    // fall, or neither does.
    const Case cases[] = {
        {"a walker", [](EnemyControllerBase&) {}, true, false},
        {"an unkillable enemy", [](EnemyControllerBase& e) { e.isKillable = false; }, false, true},
        {"a sliding shell", [](EnemyControllerBase& e) { e.Slide(false); }, true, true},
        {"an enemy that ignores others", [](EnemyControllerBase& e) { e.collidesWithOtherEnemies = false; },
         false, false},
    };
    for (const Case& c : cases) {
        RestingShell s;
        EnemyControllerBase& shell = *s.shell;
        EnemyControllerBase& other = s.world.walking("turtlePrefab", -4);
        s.world.frames(1);
        c.tune(other);
        int before = s.world.score();
        shell.Slide(true);
        s.world.seconds(0.5f);
        EXPECT_EQ(other.isDead(), c.otherDies) << c.what;
        EXPECT_EQ(shell.isDead(), c.shellDies) << c.what;
        int kills = int(c.otherDies) + int(c.shellDies);
        // Each enemy knocked off scores 100, the shell included: two sliding shells give 200, and
        // passing through each other gives 0. Taking the difference leaves out points scored
        // earlier.
        EXPECT_EQ(s.world.score() - before, 100 * kills) << c.what;
        if (c.otherDies) {
            EXPECT_TRUE(other.render->flipY()) << c.what << " is thrown off upside down";
        }
        if (!c.shellDies) {
            EXPECT_TRUE(shell.GetSliding()) << c.what;
        }
    }
}

TEST(EnemyShell, AShellStoppedWhileSlidingRightWalksOutFacingLeftAndTurnsAtTheNextMarker) {
    RestingShell s;
    EnemyControllerBase& shell = *s.shell;
    shell.Slide(false);
    s.world.seconds(0.2f);
    shell.StopMovement();
    shell.ResumeMovementInvoke();
    float restX = EnemyWorld::x(shell);
    // The marker lies three units to the left of the resting place, on the path the shell takes
    // when it walks out.
    s.world.marker(restX - 3);
    s.world.seconds(shell.increaseLifeTime + 0.1f);
    // The slide to the right must not leave its flip behind, or the wait for isFlipped below would
    // be met at once without any marker.
    EXPECT_FALSE(shell.isFlipped()) << "faces the way it walks";
    EXPECT_LT(EnemyWorld::vx(shell), 0);
    ASSERT_TRUE(s.world.runUntil([&] { return shell.isFlipped(); }, 3)) << "turns at the marker";
    // Half a unit past the marker's x is the farthest the shell may get before it turns.
    EXPECT_GT(EnemyWorld::x(shell), restX - 3.5f);
}
