/*
 * Places the real hero on a ledge and an octopus in the pool beside it, then checks when it leaps,
 * how fast, and what it shows while sinking. A leap is recognised by upward speed alone, through
 * leaping(). Pool must settle the hero before an octopus is added, since the distances are taken
 * from where he comes to rest.
 */
#include "EnemyHero.hpp"

#include "enemies/EnemyOctopus.hpp"

using namespace enemytest;

namespace {

/// Upward speed above which it is leaping, not bouncing off the pool's floor.
constexpr float LEAPING = 5;

struct Octopus {
    EnemyControllerBase& base;
    EnemyOctopus& swim;
    float vy() const { return base.rigid->velocity().y; }
    bool leaping() const { return vy() > LEAPING; }
};

/// The hero on a ledge that ends at x −1, the octopus in a pool three units deep beside it.
struct Pool {
    EnemyWorld world;
    PlayerController* hero = nullptr;

    Pool() {
        world.solid(-30, GROUND_TOP, 29, 2);
        // The pool floor starts where the ledge ends, at x -1, and its top lies three units below
        // the ledge's.
        world.solid(-1, GROUND_TOP - 3, 40, 2);
        hero = &heroOnGround(world, -4);
    }
    Octopus octopus(Vec3 at) {
        EnemyControllerBase& base = world.enemy("octopusPrefab", at.x);
        base.transform().setPosition(at);
        world.frames(1);
        return {base, *base.gameObject().getComponent<EnemyOctopus>()};
    }
};

} // namespace

TEST(EnemyOctopus, NeverLeapsWhileTheHeroHasLeftTheBonusArea) {
    for (bool exitedBonus : {false, true}) {
        Pool pool;
        pool.hero->exitedBonus = exitedBonus;
        Octopus octopus = pool.octopus({3, GROUND_TOP, 0});
        EXPECT_EQ(pool.world.runUntil([&] { return octopus.leaping(); }, 3), !exitedBonus) << exitedBonus;
    }
}

TEST(EnemyOctopus, LeapsTowardsTheHeroFasterTheFartherHeIs) {
    for (float dx : {3.0f, 5.0f, 10.0f}) {
        Pool pool;
        float heroX = pool.hero->transform().position().x;
        Octopus octopus = pool.octopus({heroX + dx, GROUND_TOP - 1, 0});
        ASSERT_TRUE(pool.world.runUntil([&] { return octopus.leaping(); }, 2)) << dx;
        // The gap is measured again at the leap, because either of them may have moved since the
        // octopus was placed.
        float apart = octopus.base.transform().position().x - pool.hero->transform().position().x;
        EXPECT_FLOAT_EQ(octopus.vy(), 21) << dx;
        // Sideways speed grows in proportion to the gap and stops growing at 7.8125 units: a gap
        // of 3 gives 3 × 11 / 7.8125 = 4.224, a gap of 5 gives 7.04, and a gap of 10 is capped at
        // 11. The minus sign points left, towards the hero.
        EXPECT_NEAR(octopus.base.rigid->velocity().x, -std::min(apart, 7.8125f) * 11 / 7.8125f, 0.01f) << dx;
        EXPECT_EQ(octopus.base.render->sprite(), octopus.swim.spr2) << dx;
        EXPECT_FALSE(octopus.swim.canJump) << dx;
    }
}

TEST(EnemyOctopus, ShowsItsSinkingPictureAndLeapsAgainOnlyAfterSinkingALittle) {
    Pool pool;
    Octopus octopus = pool.octopus({2, GROUND_TOP - 1, 0});
    ASSERT_TRUE(pool.world.runUntil([&] { return octopus.leaping(); }, 2));
    ASSERT_TRUE(pool.world.runUntil([&] { return octopus.vy() < 0; }, 2));
    // Two frames after the speed turns negative the octopus has had time to note in posFall where
    // its sinking began.
    pool.world.frames(2);
    const float sinkFrom = octopus.swim.posFall;
    EXPECT_EQ(octopus.base.render->sprite(), octopus.swim.spr1);
    EXPECT_FALSE(octopus.swim.canJump);
    ASSERT_TRUE(pool.world.runUntil([&] { return octopus.leaping(); }, 3));
    // The height is read just as the next leap shows, so the octopus must have sunk more than
    // 1.5625 units below posFall first.
    EXPECT_LT(octopus.base.transform().position().y, sinkFrom - 1.5625f) << "sank before leaping";
}
