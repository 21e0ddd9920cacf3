#include "enemies/EnemyBoss2.hpp"
#include "enemies/EnemyBoss6.hpp"
#include "enemies/EnemyBossBase.hpp"
#include "enemies/EnemyWorld.hpp"
#include "player/BulletController.hpp"
#include "player/PlayerController.hpp"
#include "support/TestPaths.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

using namespace enemytest;

namespace {

/// An enemy world with a preference store, the hero standing far to the left and the level-complete
/// screen's next-level button.
struct BossWorld : EnemyWorld {
    testsupport::TempDir dir;
    PlayerController* hero = nullptr;
    // As a member initializer this runs after the EnemyWorld base is built and before the
    // constructor body, which hands the button's address to the menus.
    GameObject& nextLevelButton = GameObject::create("NextLevelButton");

    explicit BossWorld(int level = 10) {
        // The store lies in this world's own directory, so unlock flags written in one case are
        // not there for the next.
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        GameManager::Instance().CurrentLevel = level;
        GameManager::Instance().mapBoundsMax = 1000;
        menus->levelCompleteNextLevelButton = &nextLevelButton;
        flatGround(-40, 80);
        hero = Templates::instantiate("playerPrefab", {-25, GROUND_TOP + 0.5f, 0})
                   ->getComponent<PlayerController>();
        frames(1);
    }

    EnemyControllerBase& boss(int number, float x) {
        return enemy("boss" + std::to_string(number) + "Prefab", x);
    }
    static EnemyBossBase& fight(EnemyControllerBase& boss) {
        return *boss.gameObject().getComponent<EnemyBossBase>();
    }
    /// Takes every life of the boss at once.
    static void kill(EnemyControllerBase& boss) {
        // The loop asks the boss itself whether it is dead, so it fits bosses with different
        // numbers of lives.
        while (!boss.isDead())
            boss.DecreaseLife();
    }
    // The tests expect a flag that was never written to read as 0, which is how a level still
    // locked shows itself.
    int pref(const std::string& key) { return engine.services().preferences->getInt(key); }
    std::string music() { return testsupport::playingMusic(*engine.services().audio); }
};

} // namespace

TEST(EnemyBossFight, ABeatenBossUnlocksTheNextWorldAndTheFinalBossFinishesTheGameWithoutAKey) {
    // Two boss levels share a next world: levels 10 and 20 both open level 21, levels 30 and 40
    // both open level 41.
    struct Case {
        int level;
        int boss;
        /// The first level of the next world.
        int nextWorld;
        bool finalBoss;
    };
    // The final boss is put on level 30 here, where any other boss would unlock level 41.
    for (const Case c : {Case{10, 1, 21, false}, Case{20, 2, 21, false}, Case{30, 3, 41, false},
                         Case{40, 4, 41, false}, Case{30, 8, 41, true}}) {
        SCOPED_TRACE("level " + std::to_string(c.level) + ", boss " + std::to_string(c.boss));
        BossWorld w(c.level);
        EnemyControllerBase& boss = w.boss(c.boss, 4);
        ASSERT_TRUE(w.runUntil([&] { return boss.started; }));
        w.kill(boss);
        w.frames(1);
        EXPECT_EQ(w.effectsNamed("clear"), 1) << "the level-clear sound";
        // Together with the 0.2 s step below this brackets the three-second wait: nothing may have
        // happened at 2.9 s, and everything must have by 3.1 s.
        w.seconds(2.9f);
        EXPECT_FALSE(w.fight(boss).levelClearShowed) << "the level ends 3 s after the death";
        EXPECT_EQ(w.pref("UNLOCKED_LEVELS" + std::to_string(c.level + 1)), 0);
        w.seconds(0.2f);
        EXPECT_TRUE(w.fight(boss).levelClearShowed);
        EXPECT_EQ(Time::timeScale(), 0) << "the level-complete screen is open";
        EXPECT_EQ(w.pref("UNLOCKED_LEVELS" + std::to_string(c.level + 1)), 1) << "the finish itself";
        // On levels 20 and 40 this is the same key as the one above, since 20 + 1 is already 21.
        // The final boss on level 30 tells the two apart: flag 31 is set by the finish while flag
        // 41 stays 0.
        EXPECT_EQ(w.pref("UNLOCKED_LEVELS" + std::to_string(c.nextWorld)), c.finalBoss ? 0 : 1);
        EXPECT_EQ(w.pref("UNLOCKED_LEVELS" + std::to_string(c.nextWorld + 20)), 0)
            << "no world beyond the next";
        EXPECT_EQ(w.nextLevelButton.activeSelf(), !c.finalBoss) << "the end of the game has no next level";
        EXPECT_EQ(w.score(), 7000);
    }
}

TEST(EnemyBossFight, WakingStopsTheTimerOnceAndStartsTheBossMusicWhileTheWinStopsNothingMore) {
    BossWorld w;
    EnemyControllerBase& boss = w.boss(3, 4);
    // A delay of one second keeps the boss asleep long enough to look at the running timer and the
    // music at 0.9 s.
    boss.movemeneDelay = 1;
    w.hero->startTimer();
    w.seconds(0.9f);
    EXPECT_FALSE(boss.started);
    EXPECT_LT(w.hero->time, 400) << "the timer runs until the boss wakes";
    EXPECT_NE(w.music(), "boss");
    ASSERT_TRUE(w.runUntil([&] { return boss.started; }));
    w.frames(1);
    EXPECT_TRUE(w.fight(boss).TimerStop);
    EXPECT_EQ(w.music(), "boss");
    // The timer is stopped by now, so this value is the base for the later checks, which count
    // down from it.
    const int stoppedAt = w.hero->time;
    w.seconds(2);
    EXPECT_EQ(w.hero->time, stoppedAt);
    // A timer started again (as nothing in the game does) shows that the fight stops it only once.
    w.hero->startTimer();
    w.seconds(1.1f);
    // The timer loses two units in 1.1 s here. One more second after the kill takes another two,
    // giving the 4 below; a win that stopped the timer again would leave it short of that.
    EXPECT_EQ(w.hero->time, stoppedAt - 2);
    w.kill(boss);
    w.seconds(1);
    EXPECT_EQ(w.hero->time, stoppedAt - 4) << "the win leaves the timer alone";
}

TEST(EnemyBossFight, OnlyTheJumpingBossHasASoundOfItsOwnAndBothKindsRunTheirFightTheSameWay) {
    for (int number : {1, 2}) {
        SCOPED_TRACE(number);
        BossWorld w;
        EnemyControllerBase& boss = w.boss(number, 4);
        auto* source = boss.gameObject().getComponent<AudioSource>();
        EXPECT_EQ(source != nullptr, number == 2);
        // A made-up clip gives the source something to play, so that isPlaying can tell the
        // running fight from the finished one.
        if (source) source->setClip(testsupport::madeUpClip("steps"));
        ASSERT_TRUE(w.runUntil([&] { return boss.started; }));
        w.frames(1);
        EXPECT_EQ(w.music(), "boss");
        if (source) {
            EXPECT_TRUE(source->isPlaying());
        }
        w.kill(boss);
        w.frames(1);
        if (source) {
            EXPECT_FALSE(source->isPlaying());
        }
        EXPECT_FLOAT_EQ(boss.animationSpeed, w.fight(boss).dieAnimationSpeed);
        w.seconds(3.1f);
        EXPECT_TRUE(w.fight(boss).levelClearShowed);
    }
}

TEST(EnemyBossFight, TheStarProtectedHeroTakesOneLifePerTouchAndIsNotHurt) {
    BossWorld w;
    // The hero is brought from x -25 to five units left of the boss, near enough for the two to
    // touch within the time limit.
    w.hero->transform().setPosition({-3, GROUND_TOP + 0.5f, 0});
    w.hero->StartProtectedByStar(0);
    EnemyControllerBase& boss = w.boss(1, 2);
    const int lifes = boss.lifes;
    ASSERT_TRUE(w.runUntil([&] { return boss.lifes < lifes; }, 5));
    // The wait above ends in the frame of the first lost life. These extra frames would show a
    // second loss if one touch were counted again.
    w.frames(5);
    EXPECT_EQ(boss.lifes, lifes - 1);
    EXPECT_FALSE(w.hero->isDead);
    EXPECT_EQ(w.hero->lifes, 1);
}

TEST(EnemyBossJump, CrouchesAfterOneAndAHalfSecondsLeapsHalfASecondLaterAndAgainEveryFourAndAHalf) {
    BossWorld w;
    EnemyControllerBase& boss = w.boss(2, 4);
    auto& jumper = *boss.gameObject().getComponent<EnemyBoss2>();
    ASSERT_TRUE(w.runUntil([&] { return boss.started; }));
    std::vector<float> crouches, takeOffs;
    bool crouching = false;
    float t = 0;
    // The window holds three jumps: crouches at 1.5, 6 and 10.5 s and leaps at 2, 6.5 and 11 s. A
    // fourth crouch would come only at 15 s.
    while (t < 11.5f) {
        w.frames(1);
        t += FRAME;
        // A crouch needs both signs, the pause and the first jump sprite, so a pause with another
        // sprite is not counted.
        const bool crouched = boss.paused && boss.render->sprite() == jumper.jumpSprites[0];
        if (crouched && !crouching) crouches.push_back(t);
        // The first frame after a crouch is the take-off. Its speeds must be read here, before
        // gravity has changed the vertical one by much; the margin of 1 covers what it has already
        // lost. The sideways speed is compared without its sign because either direction is
        // allowed.
        if (!crouched && crouching) {
            takeOffs.push_back(t);
            EXPECT_NEAR(boss.rigid->velocity().y, jumper.yVel, 1) << "leaps up";
            EXPECT_FLOAT_EQ(std::abs(boss.rigid->velocity().x), jumper.xVel) << "and sideways";
            EXPECT_FLOAT_EQ(boss.movementVelocity, jumper.xVel);
        }
        crouching = crouched;
    }
    ASSERT_EQ(crouches.size(), 3u);
    ASSERT_EQ(takeOffs.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(crouches[i], 1.5f + 4.5f * static_cast<float>(i), 2 * FRAME);
        EXPECT_NEAR(takeOffs[i] - crouches[i], 0.5f, 2 * FRAME);
    }
}

TEST(EnemyBossSwoop, HoversFourSecondsThenSwoopsThroughItsNinePointsToTheLeftAndBackFacingItsWay) {
    BossWorld w;
    // The bat is created directly because the boss helper takes only an x, and this flight needs a
    // start high above the ground.
    GameObject* bat = Templates::instantiate("boss6Prefab", {10, 5, 0});
    auto& boss = *bat->getComponent<EnemyControllerBase>();
    ASSERT_TRUE(w.runUntil([&] { return boss.started; }));
    const Vec3 from = bat->transform().position();
    struct Sample {
        float t;
        Vec3 at;
        bool facesRight;
    };
    std::vector<Sample> samples;
    // Thirteen seconds cover hover, swoop, hover and swoop back, which take 4 + 2 + 4 + 2 = 12 s.
    for (float t = 0; t < 13; t += FRAME) {
        w.frames(1);
        // The frame has already run when the sample is taken, so it carries the time at the end of
        // that frame.
        samples.push_back({t + FRAME, bat->transform().position(), boss.isFlipped()});
    }
    // When it leaves each end, and when it arrives at the other.
    auto firstTime = [&](float after, auto&& holds) {
        for (const Sample& s : samples)
            if (s.t > after && holds(s.at)) return s.t;
        return -1.0f;
    };
    // This is the x of the last of the nine points below: a bat starting at x 10 has its left end
    // at -11.875.
    const float left = from.x - 21.875f;
    const float leaves = firstTime(0, [&](Vec3 at) { return at.x < from.x - 0.01f; });
    const float arrives = firstTime(0, [&](Vec3 at) { return at.x < left + 0.01f; });
    const float back = firstTime(arrives, [&](Vec3 at) { return at.x > left + 0.01f; });
    const float home = firstTime(back, [&](Vec3 at) { return at.x > from.x - 0.01f; });
    EXPECT_NEAR(leaves, 4, 3 * FRAME) << "hovers 4 s";
    EXPECT_NEAR(arrives - leaves, 2, 3 * FRAME) << "a swoop takes 2 s";
    EXPECT_NEAR(back - arrives, 4, 3 * FRAME);
    EXPECT_NEAR(home - back, 2, 3 * FRAME);
    const Vec2 points[] = {{0, 0},
                           {-1.5625f, -3.125f},
                           {-3.125f, -6.25f},
                           {-6.25f, -9.375f},
                           {-10.9375f, -10.9375f},
                           {-15.625f, -9.375f},
                           {-18.75f, -6.25f},
                           {-20.3125f, -3.125f},
                           {-21.875f, 0}};
    // For each point the closest sample of the first swoop is taken. Samples exist only once per
    // frame, so the path may miss a point by up to a quarter of a unit.
    for (Vec2 p : points) {
        float nearest = 1000;
        for (const Sample& s : samples)
            if (s.t < arrives)
                nearest = std::min(nearest, std::hypot(s.at.x - from.x - p.x, s.at.y - from.y - p.y));
        EXPECT_LT(nearest, 0.25f) << "passes (" << p.x << ", " << p.y << ")";
    }
    float lowest = 1000;
    // The lowest height is taken over both swoops, while the facing is checked strictly between
    // leaving and arriving, so the frames at the ends, where the bat turns, do not count.
    for (const Sample& s : samples) {
        lowest = std::min(lowest, s.at.y);
        if (s.t > leaves && s.t < arrives) {
            EXPECT_FALSE(s.facesRight) << "faces left on the way left, t " << s.t;
        }
        if (s.t > back && s.t < home) {
            EXPECT_TRUE(s.facesRight) << "faces right on the way back, t " << s.t;
        }
    }
    EXPECT_NEAR(lowest, from.y - 10.9375f, 0.1f) << "dives no deeper than its lowest point";

    BossWorld::kill(boss);
    w.frames(1);
    const Vec3 died = bat->transform().position();
    // Six seconds are a full hover plus a swoop, so a swoop still pending would show up as a
    // change in x. Height is not compared.
    w.seconds(6);
    EXPECT_NEAR(bat->transform().position().x, died.x, 0.01f) << "a dead bat swoops no more";
}

TEST(EnemyBossFight, AHeroWhoDiesBeforeTheLevelEndsLosesTheLevelInsteadOfWinningIt) {
    BossWorld w(20);
    EnemyControllerBase& boss = w.boss(1, 4);
    ASSERT_TRUE(w.runUntil([&] { return boss.started; }));
    w.kill(boss);
    w.seconds(1);
    // The hero dies one second into the three-second wait. The next 2.5 s carry the test to 3.5 s,
    // past the moment when the level would have been won.
    w.hero->DecreaseLife();
    ASSERT_TRUE(w.hero->isDead);
    w.seconds(2.5f);
    EXPECT_FALSE(w.fight(boss).levelClearShowed);
    // Flag 21 stands both for finishing level 20 and for opening the next world, so this one check
    // rules out both.
    EXPECT_EQ(w.pref("UNLOCKED_LEVELS21"), 0);
    EXPECT_EQ(w.pref("UNLOCKED_LEVELS41"), 0);
}

namespace {

/// Fires a hero's shot to the right, `behind` units to the left of the boss at the height a shot leaves
/// the hero's hand, with the camera over the boss; true once it was spent against something.
bool shootAt(BossWorld& w, const EnemyControllerBase& boss, float behind) {
    const Vec3 at = boss.transform().position();
    w.cameraObject.transform().setPosition({at.x, 0, -10});
    Templates::instantiate("BulletPrefab", {at.x - behind, GROUND_TOP + 1.4f, 0});
    const auto flying = [] {
        GameObject* shot = GameObject::find("BulletPrefab");
        return shot && shot->getComponent<BulletController>()->isActive;
    };
    return w.runUntil([&] { return !flying(); }, 1);
}

} // namespace

TEST(EnemyBossShots, ABossThatSurvivesAShotKeepsComingAndTenShotsBeatIt) {
    struct Case {
        const char* what;
        int number;
    };
    const Case cases[] = {{"the boar", 1}, {"the frog king", 2}};
    for (const Case& c : cases) {
        BossWorld w;
        EnemyControllerBase& boss = w.boss(c.number, 8);
        ASSERT_TRUE(w.runUntil([&] { return boss.started && !boss.paused; })) << c.what;
        const int lifes = boss.lifes;
        int shots = 0;
        bool turned = false;
        while (shots < 10 && !boss.isDead()) {
            ++shots;
            const bool hit = shootAt(w, boss, 6) && boss.lifes < lifes;
            for (int frame = 0; frame < 50 && !boss.isDead(); ++frame) {
                w.frames(1);
                // A spent shot is no wall: a walking boss goes on towards the hero.
                if (hit && !boss.paused && EnemyWorld::vx(boss) > 0) turned = true;
            }
        }
        EXPECT_TRUE(boss.isDead()) << c.what << ": " << lifes << " lives, " << shots << " shots";
        EXPECT_FALSE(turned) << c.what;
    }
}
