/*
 * Covers both directions of fire: bullets that hit a tuned enemy, and enemies that shoot between
 * walk loops. The first test fires real bullets one after another and compares lives, removal and
 * score. The shooting tests watch the enemy's sprite change frame by frame, since the rhythm of
 * shots hangs on how often the walk animation has run through, not on a clock.
 */
#include "EnemyWorld.hpp"

#include "player/BulletController.hpp"

using namespace enemytest;

TEST(EnemyShots, AShotKillsTakesALifeOrIsSpentAsTheEnemyIsTuned) {
    struct Case {
        const char* what;
        std::function<void(EnemyControllerBase&)> tune;
        int shots;
        // Not compared when gone is set, because the enemy then no longer exists to be read.
        int lifesLeft;
        bool gone;
        int score;
    };
    const Case cases[] = {
        {"one shot kills", [](EnemyControllerBase&) {}, 1, 0, false, KILL_SCORE},
        {"three lives take three shots",
         [](EnemyControllerBase& e) {
             // With firstBulletKill off, a shot takes one life instead of all of them: three shots
             // bring 3 to 0 and score, two leave 1 and score nothing.
             e.firstBulletKill = false;
             e.lifes = 3;
         },
         3, 0, false, KILL_SCORE},
        {"two of three shots",
         [](EnemyControllerBase& e) {
             e.firstBulletKill = false;
             e.lifes = 3;
         },
         2, 1, false, 0},
        {"a blinking enemy", [](EnemyControllerBase& e) { e.DecreaseLifeAnimation(0); }, 1, 1, false, 0},
        {"shots do not harm it", [](EnemyControllerBase& e) { e.isKillableByBullet = false; }, 1, 1, false,
         0},
        {"removed at once", [](EnemyControllerBase& e) { e.DestroyImmediatelyAfterDie = true; }, 1, 1, true,
         0},
    };
    for (const Case& c : cases) {
        EnemyWorld world;
        world.flatGround();
        EnemyControllerBase& enemy = world.enemy("mushroomPrefab", 6);
        world.frames(1);
        // The enemy is stopped at x 6 so that every bullet, starting at x 3, has the same distance
        // to fly.
        enemy.movementVelocity = 0;
        c.tune(enemy);
        for (int i = 0; i < c.shots; ++i) {
            GameObject* shot = Templates::instantiate("BulletPrefab", {3, GROUND_TOP + 0.4f, 0});
            auto* bullet = shot->getComponent<BulletController>();
            // The bullet has to be seen active before the wait for its end; asking for inactive
            // straight away could be met before it has set off.
            ASSERT_TRUE(world.runUntil([&] { return bullet->isActive; }, 0.2f)) << c.what;
            ASSERT_TRUE(world.runUntil([&] { return !bullet->isActive; }, 1))
                << c.what << ": the shot is spent";
            world.frames(1);
        }
        if (c.gone) {
            EXPECT_TRUE(removed("mushroomPrefab")) << c.what;
        } else {
            EXPECT_EQ(enemy.lifes, c.lifesLeft) << c.what;
        }
        EXPECT_EQ(world.score(), c.score) << c.what;
    }
}

TEST(EnemyShooting, AShooterWithTwoWalkFramesShootsAfterThreeWalkLoopsFirstAndTwoLater) {
    EnemyWorld world;
    world.flatGround();
    int shots = 0;
    Templates::define("testShotPrefab", [&shots](GameObject&) { ++shots; });
    EnemyControllerBase& shooter = world.enemy("mushroomPrefab", 2);
    // With two walk frames, the second one coming up marks the end of a walk loop.
    shooter.walkSprites.resize(2);
    shooter.ShotSprites = {SpriteAtlas::find("enemy_bird_shot_0"), SpriteAtlas::find("enemy_bird_shot_1")};
    shooter.canShot = true;
    shooter.shotEveryLoopCount = 2;
    shooter.shotCount = 1;
    shooter.BulletPrefab = "testShotPrefab";
    shooter.animationSpeed = 0.1f;
    // W: the last walk frame comes up (a walk loop ends); S: a shot turn begins; * a projectile.
    std::string rhythm;
    const SpriteRenderer& render = *shooter.gameObject().getComponent<SpriteRenderer>();
    // Starts with the picture already shown, so that the first frame is not recorded as a change.
    const Sprite* last = render.sprite();
    int shotsSeen = 0;
    // In the expected text, three W stand before the first S. After that W, a projectile and
    // another W come before the next S, which makes two loops between shot turns.
    for (int i = 0; i < 150; ++i) {
        world.frames(1);
        const Sprite* now = render.sprite();
        if (now != last) {
            if (now == shooter.walkSprites.back()) rhythm += 'W';
            if (now == shooter.ShotSprites.front()) rhythm += 'S';
        }
        // Added after the picture's letter, so a projectile that leaves in the frame where a walk
        // loop ends reads as W* and not *W.
        if (shots != shotsSeen) rhythm += '*';
        shotsSeen = shots;
        last = now;
    }
    // The projectile leaves one frame time after the last shot frame, as the walk has resumed.
    EXPECT_EQ(rhythm.substr(0, 14), "WWWSW*WSW*WSW*");
}

TEST(EnemyShooting, AShooterWithoutShotFramesOrWithAShotCountBelowOneKeepsWalking) {
    struct Case {
        const char* what;
        int shotFrames;
        int shotCount;
    };
    // One case has no pictures for a shot turn, the other has pictures but no shots to fire. With
    // shotEveryLoopCount at 1 a turn would soon fall due in either.
    for (Case c : {Case{"no shot frames", 0, 1}, Case{"shot count 0", 2, 0}}) {
        EnemyWorld world;
        world.flatGround();
        EnemyControllerBase& shooter = world.enemy("mushroomPrefab", 2);
        shooter.walkSprites.resize(2);
        shooter.ShotSprites.assign(static_cast<std::size_t>(c.shotFrames),
                                   SpriteAtlas::find("enemy_bird_shot_0"));
        shooter.canShot = true;
        shooter.shotEveryLoopCount = 1;
        shooter.shotCount = c.shotCount;
        shooter.animationSpeed = 0.1f;
        // Three seconds give the shooter time to reach a shot turn and get stuck in it; the loops
        // counted afterwards show that it still walks.
        world.seconds(3);
        const SpriteRenderer& render = *shooter.gameObject().getComponent<SpriteRenderer>();
        int walkLoops = 0;
        const Sprite* last = render.sprite();
        for (int i = 0; i < 60; ++i) {
            world.frames(1);
            // Counts a loop when the last walk picture newly appears, not for each frame it stays
            // up.
            if (render.sprite() != last && render.sprite() == shooter.walkSprites.back()) ++walkLoops;
            last = render.sprite();
        }
        EXPECT_GE(walkLoops, 3) << c.what;
    }
}
