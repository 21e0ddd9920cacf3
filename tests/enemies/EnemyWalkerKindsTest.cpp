/*
 * Compares the walker templates with one another. Some tests read the configured values of a
 * freshly placed enemy; the others step the world to see the crab's protection and the contact
 * area of each walker. Each prefab gets its own world, so no state carries over between them.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyTriggerController.hpp"

#include <set>
#include <tuple>

using namespace enemytest;

namespace {
// The tests that treat all walkers alike loop over this list. The shell test keeps its own table
// with an expected answer for each, so a new walker belongs in both.
const char* const WALKERS[] = {"mushroomPrefab", "snailPrefab", "turtlePrefab", "hedgehogPrefab",
                               "crabPrefab"};
} // namespace

TEST(EnemyWalkerKinds, OnlyTheSnailAndTheTurtleRestAsShellsWithTwoLives) {
    struct Case {
        const char* prefab;
        bool shell;
    };
    for (Case c : {Case{"mushroomPrefab", false}, Case{"snailPrefab", true}, Case{"turtlePrefab", true},
                   Case{"hedgehogPrefab", false}, Case{"crabPrefab", false}}) {
        EnemyWorld world;
        EnemyControllerBase& e = world.enemy(c.prefab, 0);
        EXPECT_EQ(e.canSlide, c.shell) << c.prefab;
        if (c.shell) {
            EXPECT_EQ(e.lifes, 2) << c.prefab;
            // One life lost out of two leaves exactly this count, so the first hit is the one that
            // turns the walker into a shell.
            EXPECT_EQ(e.pauseEnemyWhenLifesCount, 1) << c.prefab;
            ASSERT_EQ(e.dieSprites.size(), 1u) << c.prefab << " has its shell picture";
            EXPECT_FALSE(e.dieSprites[0]->missing) << c.prefab;
        }
    }
}

TEST(EnemyWalkerKinds, NoTwoWalkersPlayAlike) {
    // Walkers may share single values; only a match in all five makes the insertion fail and names
    // the second prefab.
    std::set<std::tuple<float, int, bool, bool, float>> seen;
    for (const char* prefab : WALKERS) {
        EnemyWorld world;
        EnemyControllerBase& e = world.enemy(prefab, 0);
        EXPECT_TRUE(
            seen.insert({e.movementVelocity, e.lifes, e.canSlide, e.isKillableByStomp, e.increaseLifeTime})
                .second)
            << prefab;
    }
}

TEST(EnemyWalkerKinds, ACrabSurvivesItsFirstStompBlinkingForEightTenthsOfASecond) {
    EnemyWorld world;
    world.flatGround();
    EnemyControllerBase& crab = world.walking("crabPrefab", 2);
    crab.DecreaseLife();
    EXPECT_FALSE(crab.isDead());
    EXPECT_TRUE(crab.GetProtected());
    EXPECT_FALSE(crab.isPaused()) << "it keeps walking";
    // The checks at 0.7 s and 0.9 s enclose the end of the protection at 0.8 s.
    world.seconds(0.7f);
    EXPECT_TRUE(crab.GetProtected());
    world.seconds(0.2f);
    EXPECT_FALSE(crab.GetProtected());
    // Blinking changes the alpha, so it has to be back at full when the protection ends.
    EXPECT_FLOAT_EQ(crab.render->tint().a, 1);
    crab.DecreaseLife();
    EXPECT_TRUE(crab.isDead());
    EXPECT_EQ(world.score(), KILL_SCORE);
}

TEST(EnemyWalkerKinds, EachEnemyHearsItsContactsThroughATriggerTheSizeOfItsBox) {
    for (const char* prefab : WALKERS) {
        EnemyWorld world;
        EnemyControllerBase& e = world.enemy(prefab, 0);
        world.frames(1);
        auto* relay = e.gameObject().getComponentInChildren<EnemyTriggerController>();
        ASSERT_NE(relay, nullptr) << prefab;
        // The relay sits on a child object and needs this link to pass contacts on to its enemy.
        EXPECT_EQ(relay->enemy, &e.gameObject()) << prefab;
        EXPECT_TRUE(relay->collider->isTrigger()) << prefab;
        // The two boxes are set up separately, so a change to the body's size must reach the
        // trigger too.
        EXPECT_EQ(relay->collider->size().x, e.coll->size().x) << prefab;
        EXPECT_EQ(relay->collider->size().y, e.coll->size().y) << prefab;
        EXPECT_FALSE(relay->gameObject().compareTag("Enemy"))
            << prefab << ": the hero meets the body, not the area";
    }
}
