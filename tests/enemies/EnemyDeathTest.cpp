#include "EnemyWorld.hpp"

using namespace enemytest;

TEST(EnemyDeath, EveryKnockOffPathAwardsTheKillScoreExactlyOnce) {
    struct Case {
        const char* what;
        const char* prefab;
        std::function<void(EnemyControllerBase&)> tune;
        int score;
    };
    const Case cases[] = {
        {"thrown off upside down", "mushroomPrefab", [](EnemyControllerBase&) {}, KILL_SCORE},
        {"removed at once", "mushroomPrefab",
         [](EnemyControllerBase& e) {
             // With the flip switched off, the second flag chooses removal at once; the cases that
             // leave it alone fade or sink instead.
             e.flipAfterDieByBullet = false;
             e.DestroyImmediatelyAfterDie = true;
         },
         KILL_SCORE},
        {"faded out", "mushroomPrefab", [](EnemyControllerBase& e) { e.flipAfterDieByBullet = false; },
         KILL_SCORE},
        {"a sinking shell", "snailPrefab", [](EnemyControllerBase& e) { e.flipAfterDieByBullet = false; },
         KILL_SCORE},
        {"a boss", "mushroomPrefab", [](EnemyControllerBase& e) { e.isBoss = true; }, 7000},
    };
    for (const Case& c : cases) {
        EnemyWorld world;
        world.flatGround();
        EnemyControllerBase& enemy = world.walking(c.prefab, 2);
        c.tune(enemy);
        enemy.DieFlipVertical();
        // A second knock-off in the same step (a trap beside a shell, the star after a contact loss).
        enemy.DieFlipVertical();
        // A lost life is the third attempt on the same enemy, by another route, and must not pay
        // again either.
        enemy.DecreaseLife();
        EXPECT_TRUE(enemy.isDead()) << c.what;
        // No frame has run since the blows, so the score and the sound must come from the calls
        // themselves.
        EXPECT_EQ(world.score(), c.score) << c.what;
        EXPECT_EQ(world.effectsNamed("dead"), 1) << c.what;
        world.seconds(4);
        EXPECT_EQ(world.score(), c.score) << c.what << ": nothing more while it dies";
        EXPECT_TRUE(removed(c.prefab)) << c.what;
    }
}

TEST(EnemyDeath, TheLastLifeLostFadesTheEnemyOutAfterItsWait) {
    EnemyWorld world;
    world.flatGround();
    EnemyControllerBase& worm = world.walking("mushroomPrefab", 2);
    worm.DecreaseLife();
    EXPECT_EQ(world.score(), KILL_SCORE);
    EXPECT_TRUE(worm.coll->isTrigger());
    // The fade is bracketed: still opaque 0.1 s before the wait ends, paler 0.2 s after it, and
    // gone once the full fade time has been added, again with 0.2 s to spare.
    world.seconds(worm.waitSecondsToAnimateDie - 0.1f);
    EXPECT_FLOAT_EQ(worm.render->tint().a, 1);
    world.seconds(0.3f);
    EXPECT_LT(worm.render->tint().a, 1);
    world.seconds(worm.dieFadeOutDuration);
    EXPECT_TRUE(removed("mushroomPrefab"));
    EXPECT_EQ(world.score(), KILL_SCORE);
}

TEST(EnemyDeath, AStrikeFromBelowKnocksOffAWalkerButNotARestingShellOrAKinematicBody) {
    struct Case {
        const char* what;
        const char* prefab;
        std::function<void(EnemyControllerBase&)> tune;
        bool dies;
    };
    const Case cases[] = {
        {"a walker", "mushroomPrefab", [](EnemyControllerBase&) {}, true},
        {"a resting shell", "snailPrefab", [](EnemyControllerBase& e) { e.DecreaseLife(); }, false},
        {"a kinematic body", "mushroomPrefab", [](EnemyControllerBase& e) { e.rigid->setIsKinematic(true); },
         false},
    };
    for (const Case& c : cases) {
        EnemyWorld world;
        world.flatGround();
        EnemyControllerBase& enemy = world.walking(c.prefab, 2);
        // The set-up comes before the strike: losing a life turns the snail into a resting shell,
        // and the kinematic switch changes the body the area will meet.
        c.tune(enemy);
        world.frames(1);
        // The area is placed from the enemy's present x, as a walker has moved since it was
        // created. Two frames then leave time for the contact to take effect.
        world.area("BlockTrigger", EnemyWorld::x(enemy) - 0.5f);
        world.frames(2);
        EXPECT_EQ(enemy.isDead(), c.dies) << c.what;
        EXPECT_EQ(world.score(), c.dies ? KILL_SCORE : 0) << c.what;
        if (c.dies) {
            EXPECT_TRUE(enemy.render->flipY()) << c.what;
        }
    }
}

TEST(EnemyDeath, ASlidingShellThatRunsIntoATrapIsKnockedOff) {
    EnemyWorld world;
    world.flatGround();
    EnemyControllerBase& shell = world.walking("snailPrefab", 2);
    // The first lost life only makes the snail a shell, and it earns nothing: the total at the end
    // is a single kill score.
    shell.DecreaseLife();
    world.area("Trap", -3);
    // The shell has to slide towards the trap, which lies to its left at x -3.
    shell.Slide(true);
    world.seconds(0.5f);
    EXPECT_TRUE(shell.isDead());
    EXPECT_EQ(world.score(), KILL_SCORE);
}

TEST(EnemyDeath, AKnockedOffEnemyIsThrownUpAndBackwardsWhateverItsWeight) {
    struct Case {
        const char* what;
        bool facesRight;
        float away;
    };
    const Case cases[] = {{"facing left", false, 1}, {"facing right", true, -1}};
    for (const Case& c : cases) {
        EnemyWorld world;
        world.flatGround();
        EnemyControllerBase& enemy = world.walking("mushroomPrefab", 2);
        enemy.Flip(!c.facesRight);
        ASSERT_GT(enemy.rigid->mass(), 1) << "heavy, so that shots do not push it";
        const Vec3 from = enemy.transform().position();
        enemy.DieFlipVertical();
        EXPECT_FLOAT_EQ(enemy.rigid->velocity().x, 4 * c.away) << c.what;
        EXPECT_FLOAT_EQ(enemy.rigid->velocity().y, 10) << c.what;
        world.seconds(0.5f);
        const Vec3 to = enemy.transform().position();
        EXPECT_NEAR(to.x - from.x, 2 * c.away, 0.1f) << c.what;
        EXPECT_GT(to.y - from.y, 3.5f) << c.what << ": thrown up";
    }
}
