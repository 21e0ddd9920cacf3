/*
 * Covers cannon balls, the cannon that fires them and falling stones: how they move, when they are
 * removed, and how heroes and walkers meet them. The cannon ball's removal depends on whether it
 * can be seen, so those tests run in ScreenWorld, which attaches a headless screen to the engine.
 * Removal is detected by prefab name through removed(), since a pointer to the object is of no use
 * once it has gone.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyCannonBall.hpp"
#include "enemies/EnemyStone.hpp"
#include "player/PlayerController.hpp"

#include "platform/headless/HeadlessFrontEnd.hpp"

#include <cmath>
#include <optional>
#include <vector>

using namespace enemytest;

namespace {

/// Half the cannon ball's picture.
constexpr float BALL_RADIUS = 0.375f;

/// The enemy world seen through a screen, so that what is drawn and what is not is known.
struct ScreenWorld : EnemyWorld {
    HeadlessFrontEnd screen;
    ScreenWorld() { engine.setFrontEnd(&screen); }
    // Runs before screen and the EnemyWorld base are destroyed, so the engine lets go of the
    // screen while both still exist.
    ~ScreenWorld() { engine.setFrontEnd(nullptr); }
};

bool missingTemplateLogged(const testsupport::CapturedLog& log, const std::string& prefab) {
    return log.text().find(prefab) != std::string::npos;
}

} // namespace

TEST(EnemyCannonBall, FliesLeftSpinningAndIsRemovedOnlyOnceItHasLeftTheScreen) {
    ScreenWorld world;
    GameObject* ball = Templates::instantiate("cannonBallPrefab", {5, 0, 0});
    world.frames(2);
    float angle = ball->transform().eulerAngles().z;
    world.frames(1);
    // The expected angle wraps at a full turn: from 358 degrees the next frame should read 3, not
    // 363.
    EXPECT_NEAR(ball->transform().eulerAngles().z, std::fmod(angle + 5, 360.0f), 1e-3f)
        << "5 degrees a frame";
    EXPECT_FLOAT_EQ(ball->getComponent<Rigidbody2D>()->velocity().x, -10);

    const float leftEdge = -VIEW_WIDTH / 2;
    float lastSeen = ball->transform().position().x;
    ASSERT_TRUE(world.runUntil(
        [&] {
            // Removal has to be asked about first; reading the position of a ball that has gone
            // would use a dead pointer. lastSeen therefore keeps the last place where the ball
            // still existed.
            if (removed("cannonBallPrefab")) return true;
            lastSeen = ball->transform().position().x;
            return false;
        },
        3));
    // The ball is wholly out of view once its centre is 0.375 past the left edge. At 10 units a
    // second, the 0.5 of slack below allows 0.05 s of further flight before removal.
    EXPECT_LT(lastSeen, leftEdge - BALL_RADIUS + 0.2f) << "not removed while it could still be seen";
    EXPECT_GT(lastSeen, leftEdge - BALL_RADIUS - 0.5f) << "removed within a few frames of leaving";
}

TEST(EnemyCannon, FiresABallFromItsBarrelEveryTwoSeconds) {
    ScreenWorld world;
    world.flatGround();
    EnemyControllerBase& cannon = world.enemy("cannonPrefab", 5);
    std::vector<double> shots;
    // Where the first ball appeared; it is gone by the third shot.
    std::optional<float> firstX;
    world.runUntil(
        [&] {
            std::size_t before = shots.size();
            // A new ball is recognised by its started flag still being false. It can be seen like
            // that in more than one frame, so a sighting within 0.5 s of the last recorded shot
            // counts as the same ball.
            for (GameObject* enemy : GameObject::findGameObjectsWithTag("Enemy"))
                if (enemy->name() == "cannonBallPrefab" && !enemy->getComponent<EnemyCannonBall>()->started) {
                    if (!firstX) firstX = enemy->transform().position().x;
                    if (shots.empty() || Time::time() - shots.back() > 0.5) shots.push_back(Time::time());
                }
            return shots.size() >= 3 && shots.size() != before;
        },
        10);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_FALSE(missingTemplateLogged(world.log, "cannonBallPrefab")) << world.log.text();
    EXPECT_NEAR(shots[2] - shots[1], 2, 2 * FRAME);
    EXPECT_NEAR(shots[1] - shots[0], 2, 2 * FRAME);
    ASSERT_TRUE(firstX);
    EXPECT_NEAR(*firstX, EnemyWorld::x(cannon) - 0.9f, 0.2f) << "at the barrel";
}

TEST(EnemyStone, FallsStraightDownThroughTheGroundAndLeavesTheLevelEvenFarFromTheView) {
    // One stone falls near the view and one far to its right; the ground is laid wide enough to
    // lie under both, so each has to pass through it.
    for (float x : {2.0f, 40.0f}) {
        EnemyWorld world;
        world.flatGround(-60, 120);
        GameObject* stone = Templates::instantiate("stonePrefab", {x, 2, 0});
        world.frames(2);
        EXPECT_FLOAT_EQ(stone->getComponent<Rigidbody2D>()->velocity().y, -15) << x;
        EXPECT_FLOAT_EQ(stone->transform().position().x, x);
        // At 15 units a second the stone can cover 30 units in the two seconds allowed.
        EXPECT_TRUE(world.runUntil([&] { return removed("stonePrefab"); }, 2))
            << x << ": gone below the level";
    }
}

TEST(EnemyProjectiles, AStompPutsOutACannonBallButLandingOnAStoneHurts) {
    struct Case {
        const char* prefab;
        bool stompable;
    };
    for (Case c : {Case{"cannonBallPrefab", true}, Case{"stonePrefab", false}}) {
        ScreenWorld world;
        world.flatGround();
        // The hazard hangs three units above the ground and the hero starts three units above it
        // at the same x, so he comes down on top of it.
        GameObject* hazard = Templates::instantiate(c.prefab, {0, GROUND_TOP + 3, 0});
        world.frames(1);
        // Held still in the air under the falling hero.
        auto* body = hazard->getComponent<Rigidbody2D>();
        body->setVelocity({0, 0});
        auto& base = *hazard->getComponent<EnemyControllerBase>();
        GameObject* heroObject = Templates::instantiate("playerPrefab", {0, GROUND_TOP + 6, 0});
        world.frames(1);
        auto& hero = *heroObject->getComponent<PlayerController>();
        // With two lives a hit leaves the hero at one, which tells a hurt hero from one who
        // stomped without ending his game.
        hero.lifes = 2;
        ASSERT_TRUE(world.runUntil([&] { return base.isDead() || hero.lifes < 2; }, 2)) << c.prefab;
        EXPECT_EQ(base.isDead(), c.stompable) << c.prefab;
        EXPECT_EQ(hero.lifes, c.stompable ? 2 : 1) << c.prefab;
        if (c.stompable) {
            world.frames(2);
            EXPECT_GT(hero.GetYVelocity(), 0) << c.prefab << ": the hero bounced";
            EXPECT_EQ(world.score(), KILL_SCORE) << c.prefab;
        }
    }
}

TEST(EnemyHazards, WalkersPassThroughChainsSawsAndProjectilesWithoutTurning) {
    for (const char* hazard : {"chainPrefab", "sawPrefab", "cannonBallPrefab", "stonePrefab"}) {
        ScreenWorld world;
        world.flatGround();
        // Across the worm's way, held where it stands.
        GameObject* object = Templates::instantiate(hazard, {0, GROUND_TOP + 0.4f, 0});
        world.frames(1);
        object->getComponent<Rigidbody2D>()->setVelocity({0, 0});
        EnemyControllerBase& worm = world.walking("mushroomPrefab", 3);
        ASSERT_TRUE(world.runUntil([&] { return EnemyWorld::x(worm) < -2; }, 4)) << hazard;
        // Getting past x -2 shows that the worm crossed the hazard at 0; its leftward speed shows
        // that it was not turned there either.
        EXPECT_LT(EnemyWorld::vx(worm), 0) << hazard << ": still heading left";
    }
}
