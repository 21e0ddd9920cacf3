/*
 * Checks the fire key, the flight and end of shots, and how key events reach the hero.
 * `heroAtPower` brings him to the wanted power first, as only power 3 can fire. Shots are found
 * through `PlayerWorld::shots()`, which lists those still in the scene, so an empty list is how a
 * test learns that a shot is gone. Pointers to a shot and its bullet must not be used after that.
 */
#include "PlayerWorld.hpp"

#include "player/BulletController.hpp"

#include "platform/render/ParticleSystem.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace playertest;

namespace {

PlayerController& heroAtPower(PlayerWorld& world, int power, float x = 5) {
    PlayerController& hero = world.standingHero(x);
    // Power 1 is where he starts, so there is nothing to grow into. For more, the growth has to
    // end before the test acts.
    if (power > 1) {
        hero.IncreaseLifeTo(power);
        world.runUntil([&] { return !hero.growingUp; });
    }
    return hero;
}

struct PowerCase {
    int power;
    std::size_t shotsPerPress;
};

class PlayerFireKey : public ::testing::TestWithParam<PowerCase> {};

} // namespace

TEST_P(PlayerFireKey, ZFiresOncePerPressOnlyAtPowerThreeAndAlwaysRuns) {
    PlayerWorld world;
    PlayerController& hero = heroAtPower(world, GetParam().power);
    world.press(Key::Z);
    EXPECT_EQ(PlayerWorld::shots().size(), GetParam().shotsPerPress);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocityFast);
    // Ten frames with the key held: a shot per frame would show up here as ten more.
    world.frames(10);
    EXPECT_EQ(PlayerWorld::shots().size(), GetParam().shotsPerPress) << "holding Z fires no more";
    world.release(Key::Z);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocitySlow);
    world.press(Key::Z);
    // At power 3 this expects 2, which also needs the first shot to be still in flight; at powers
    // 1 and 2 it stays 0.
    EXPECT_EQ(PlayerWorld::shots().size(), 2 * GetParam().shotsPerPress);
}

INSTANTIATE_TEST_SUITE_P(PowerLevels, PlayerFireKey,
                         ::testing::Values(PowerCase{1, 0}, PowerCase{2, 0}, PowerCase{3, 1}),
                         [](const auto& info) { return "Power" + std::to_string(info.param.power); });

TEST(PlayerShot, AShotFiredFacingLeftStartsRightOfTheHeroAndFliesLeft) {
    PlayerWorld world;
    PlayerController& hero = heroAtPower(world, 3);
    hero.Flip(true);
    // Taken before the shot, so the starting offsets and the flight to the left are measured from
    // the same point.
    const Vec3 from = PlayerWorld::at(hero);
    hero.Shot();
    ASSERT_EQ(PlayerWorld::shots().size(), 1u);
    GameObject& shot = *PlayerWorld::shots().front();
    // No frame has passed since `Shot`, so this is the bare starting place: 0.71 to the right
    // although he faces left. Ten frames later the shot has crossed to his other side.
    EXPECT_NEAR(shot.transform().position().x, from.x + 0.71f, 1e-4f);
    EXPECT_NEAR(shot.transform().position().y, from.y + 1.4f, 1e-4f);
    EXPECT_EQ(hero.currentFrameArray, &hero.shotFrames);
    world.frames(10);
    EXPECT_LT(shot.transform().position().x, from.x);
    EXPECT_FLOAT_EQ(shot.getComponent<BulletController>()->initVelocity, -25);
}

TEST(PlayerShot, TheShootingFrameGivesWayAfterSixteenHundredths) {
    PlayerWorld world;
    PlayerController& hero = heroAtPower(world, 3);
    hero.Shot();
    const float shown = world.secondsUntil([&] { return hero.currentFrameArray != &hero.shotFrames; });
    // Two frames of tolerance, since a timed change can be seen only at a frame's end.
    EXPECT_NEAR(shown, 0.16f, 2 * FRAME);
    EXPECT_EQ(hero.currentFrameArray, &hero.idleFrames);
}

TEST(PlayerShot, AShotBouncesAlongTheGround) {
    PlayerWorld world;
    PlayerController& hero = heroAtPower(world, 3);
    hero.Shot();
    GameObject& shot = *PlayerWorld::shots().front();
    auto& bullet = *shot.getComponent<BulletController>();
    // Far below any height in the scene, so the first height after the landing replaces it.
    float highestAfterLanding = -100;
    bool landed = false;
    for (int frame = 0; frame < 40; ++frame) {
        world.frames(1);
        const float y = shot.transform().position().y;
        if (y < GROUND_TOP + 0.3f) landed = true;
        // Heights count only from the landing on. The shot starts about 1.4 above the hero's
        // place, so without this the start alone would pass the check for 0.8.
        if (landed) highestAfterLanding = std::max(highestAfterLanding, y);
    }
    EXPECT_TRUE(landed);
    EXPECT_GT(highestAfterLanding, GROUND_TOP + 0.8f);
    EXPECT_TRUE(bullet.isActive) << "the ground alone does not burst it";
}

TEST(PlayerShot, AShotIntoAWallBurstsAndGoesOnceItsSparksFade) {
    PlayerWorld world;
    PlayerController& hero = heroAtPower(world, 3);
    // The near face stands at x = 8, three units right of the hero and in the path of the shot.
    world.solid(8, 10, 1, 15);
    hero.Shot();
    GameObject* shot = PlayerWorld::shots().front();
    auto* bullet = shot->getComponent<BulletController>();
    ASSERT_TRUE(world.runUntil([&] { return bullet->particleStarted; }, 1));
    EXPECT_FALSE(bullet->isActive);
    EXPECT_LT(shot->transform().position().x, 8);
    // The burst shot is invisible and no longer moved by physics, but its object has to stay while
    // the sparks it carries are alive.
    EXPECT_EQ(bullet->render->tint().a, 0);
    EXPECT_TRUE(bullet->rigid->isKinematic());
    EXPECT_TRUE(bullet->explodeParticle->isAlive());
    // The bullet isn't touched any more; its removal is seen from the list alone.
    EXPECT_TRUE(world.runUntil([] { return PlayerWorld::shots().empty(); }, 2));
}

TEST(PlayerShot, AShotLeavingTheViewIsRemovedWithoutABurst) {
    PlayerWorld world;
    PlayerController& hero = heroAtPower(world, 3);
    hero.Shot();
    GameObject* shot = PlayerWorld::shots().front();
    auto* bullet = shot->getComponent<BulletController>();
    // The right edge of the view, worked out once, which is enough because the hero stands still.
    const float viewRight =
        world.cameraObject.transform().position().x + GameManager::Instance().cameraWidth / 2;
    float reached = 0;
    bool burst = false;
    const bool removed = world.runUntil([&] {
        // Has to come before the other two lines, which would read a destroyed object once the
        // list is empty.
        if (PlayerWorld::shots().empty()) return true;
        reached = shot->transform().position().x;
        burst = burst || bullet->particleStarted;
        return false;
    });
    EXPECT_TRUE(removed);
    EXPECT_FALSE(burst);
    EXPECT_NEAR(reached, viewRight, 0.5f);
}

TEST(PlayerKeyboard, ReleasesAreReadBeforePresses) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    world.press(Key::Left);
    // Left let go and Right pressed in the same frame: the hero walks right.
    world.keys.queue(Key::Left, false);
    world.keys.queue(Key::Right, true);
    world.frames(1);
    EXPECT_TRUE(hero.walkActivated);
    EXPECT_TRUE(hero.walkRight);
    EXPECT_FALSE(hero.isFlipped());
}

TEST(PlayerKeyboard, NothingIsPolledWhileTheGameIsFrozen) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    Time::setTimeScale(0);
    world.press(Key::Right);
    EXPECT_FALSE(hero.walkActivated);
    // The scale belongs to Time as a whole and not to this world, so it is put back for whatever
    // runs next.
    Time::setTimeScale(1);
}

TEST(PlayerKeyboard, ReleasingJumpEndsTheExtension) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    world.press(Key::Space);
    // A jump held down has two parts, the permission and the pending call that makes use of it;
    // letting go has to end both.
    EXPECT_TRUE(hero.canIncreaseJump);
    EXPECT_TRUE(hero.isInvoking("IncreaseJump"));
    world.release(Key::Space);
    EXPECT_FALSE(hero.canIncreaseJump);
    EXPECT_FALSE(hero.isInvoking("IncreaseJump"));
}
