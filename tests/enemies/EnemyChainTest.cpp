/*
 * Checks two turning hazards, the chain with its arm of balls and the saw. The chain must wait
 * until the camera sees it and then turn by time, at a speed and direction drawn at the start,
 * while the saw turns by a fixed angle per frame without waiting. Angles are compared around the
 * circle, and the position of the outermost ball is worked out from the chain's angle. A further
 * test fixes speed and direction to learn where the arm meets the hero.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemyChain.hpp"
#include "enemies/EnemySaw.hpp"
#include "player/PlayerController.hpp"

#include <cmath>

using namespace enemytest;

namespace {

/// Beyond view range from the still camera at x 0.
constexpr float OUT_OF_RANGE = 20;

float turned(const GameObject& object) {
    return object.transform().eulerAngles().z;
}

/// The smallest difference between two angles in degrees.
float angleBetween(float a, float b) {
    // Going the short way round matters near zero: 350 and 10 differ by 340, and 360 - 340 gives
    // the real distance of 20.
    float d = std::fmod(std::abs(a - b), 360.0f);
    return std::min(d, 360 - d);
}

} // namespace

TEST(EnemyChain, TurnsOnlyOnceInViewAtTheSpeedAndWayDrawnAtStartWithItsWholeArmAboutAnUprightPivot) {
    struct Case {
        const char* prefab;
        int balls;
    };
    for (Case c : {Case{"chainPrefab", 4}, Case{"chainLongPrefab", 7}}) {
        EnemyWorld world;
        EnemyControllerBase& base = world.enemy(c.prefab, OUT_OF_RANGE);
        GameObject& chain = base.gameObject();
        world.seconds(1);
        auto* turn = chain.getComponent<EnemyChain>();
        ASSERT_NE(turn, nullptr) << c.prefab;
        EXPECT_EQ(turned(chain), 0) << c.prefab << ": still while out of view";
        EXPECT_TRUE(turn->direction == 1 || turn->direction == -1) << c.prefab;
        EXPECT_GE(turn->rotateAngle, 50) << c.prefab;
        EXPECT_LT(turn->rotateAngle, 80) << c.prefab;
        // The drawn speed has to be a whole number of degrees per second, from 50 up to 79.
        EXPECT_EQ(turn->rotateAngle, std::floor(turn->rotateAngle)) << c.prefab;

        // The camera goes to the chain rather than the chain to the camera, so the pivot stays
        // where it was placed.
        world.cameraObject.transform().setPositionX(OUT_OF_RANGE);
        ASSERT_TRUE(world.runUntil([&] { return base.started; }, 0.1f)) << c.prefab;
        double from = Time::time();
        world.seconds(1);
        // Clockwise is a falling angle.
        float expected = -static_cast<float>(Time::time() - from) * turn->rotateAngle * turn->direction;
        // The expected angle is negative for a clockwise turn, while the measured one may be given
        // as its positive equal: -60 and 300 differ by 360, which angleBetween reduces to 0.
        EXPECT_LT(angleBetween(turned(chain), expected), 1.5f) << c.prefab;

        // The balls, the box and the contact area all turn with it, about the pivot.
        std::vector<Transform*> balls;
        for (Transform* child : chain.transform().children())
            if (child->gameObject().name() == "ChainBall") balls.push_back(child);
        ASSERT_EQ(static_cast<int>(balls.size()), c.balls) << c.prefab;
        Vec3 pivot = chain.transform().position();
        // The last ball among the children is taken as the tip, so this relies on the prefab
        // listing its balls from the pivot outwards.
        Vec3 tip = balls.back()->position();
        // Half a unit per ball makes the arm 2 units long with four balls and 3.5 with seven.
        float reach = 0.5f * static_cast<float>(c.balls);
        float radians = turned(chain) * 3.14159265f / 180;
        // The arm points straight up at angle 0, so its tip lies at (-sin, cos) times the reach. A
        // quarter turn clockwise, 270 degrees, puts it to the right of the pivot.
        EXPECT_NEAR(tip.x - pivot.x, -reach * std::sin(radians), 1e-3f) << c.prefab;
        EXPECT_NEAR(tip.y - pivot.y, reach * std::cos(radians), 1e-3f) << c.prefab;
        Transform* block = chain.transform().find("ChainPivot");
        ASSERT_NE(block, nullptr) << c.prefab;
        EXPECT_LT(angleBetween(block->eulerAngles().z, 0), 1e-3f)
            << c.prefab << ": the pivot block stays upright";
    }
}

TEST(EnemyChain, ItsArmHurtsTheHeroWhereItHasTurnedTo) {
    EnemyWorld world;
    world.flatGround();
    // The pivot one tile above the hero's middle and to his left: the arm reaches him pointing right.
    GameObject* hero = Templates::instantiate("playerPrefab", {2, GROUND_TOP + 0.5f, 0});
    world.frames(1);
    auto& player = *hero->getComponent<PlayerController>();
    // The hero must have settled on the ground first, because the pivot's height is taken from his
    // position.
    ASSERT_TRUE(world.runUntil([&] { return player.feetContact > 0; }));
    float middle = hero->transform().position().y + 0.5f;
    GameObject* chain = Templates::instantiate("chainPrefab", {0, middle, 0});
    auto* turn = chain->getComponent<EnemyChain>();
    // StaticSpeed is set together with the two values before the chain's first frame, so that the
    // random draw does not replace them.
    turn->StaticSpeed = true;
    turn->rotateAngle = 90;
    turn->direction = 1;
    world.seconds(0.5f);
    EXPECT_FALSE(player.isDead) << "pointing up and right the arm passes over him";
    ASSERT_TRUE(world.runUntil([&] { return player.isDead; }, 1));
    // Clockwise from straight up, somewhere between up-and-right and right.
    EXPECT_GT(turned(*chain), 250);
    // At 90 degrees per second the first half second ends at 360 - 45 = 315, where the hero was
    // still unharmed, so the hit must come at a smaller angle.
    EXPECT_LT(turned(*chain), 315);
}

TEST(EnemySaw, SpinsItsAngleEveryFrameFromTheStartButNotWhilePaused) {
    EnemyWorld world;
    EnemyControllerBase& base = world.enemy("sawPrefab", OUT_OF_RANGE);
    GameObject& saw = base.gameObject();
    auto* spin = saw.getComponent<EnemySaw>();
    ASSERT_NE(spin, nullptr);
    world.frames(1);
    float before = turned(saw);
    world.frames(10);
    EXPECT_FALSE(base.started) << "out of view";
    // The turn is counted in frames, not seconds. The comparison works only while ten steps stay
    // within 180 degrees, since angleBetween never returns more.
    EXPECT_NEAR(angleBetween(turned(saw), before), 10 * spin->rotateAngle, 1e-3f);
    // Frames still run at a time scale of zero, so the saw has to notice the pause itself.
    Time::setTimeScale(0);
    before = turned(saw);
    world.frames(10);
    EXPECT_EQ(turned(saw), before);
}
