/*
 * Checks the sea bomb's bobbing and explosion, and where the swimming fish vanishes. The bomb's
 * rise and fall are a tween on its game object, so the tests can ask isTweening as well as compare
 * heights, and they take distances and waits from the bomb's own fields.
 */
#include "EnemyWorld.hpp"

#include "enemies/EnemySeaBomb.hpp"

#include "platform/tween/Tween.hpp"

using namespace enemytest;

namespace {
float y(const EnemyControllerBase& e) {
    return e.transform().position().y;
}
} // namespace

TEST(EnemySeaBomb, BobsUpByItsDistanceResting) {
    EnemyWorld world;
    EnemyControllerBase& bomb = world.enemy("seaBombPrefab", 3);
    auto& bob = *bomb.gameObject().getComponent<EnemySeaBomb>();
    const float start = y(bomb);
    world.frames(2);
    // Stops 0.1 s before the rest is over, when the bomb must not have moved at all.
    world.seconds(bob.delayInit - 0.1f);
    EXPECT_EQ(y(bomb), start) << "rests before the first rise";
    // Exact equality works because the tween ends on its target value; the bomb has to reach the
    // full moveDistance, then return to the very height it started from.
    ASSERT_TRUE(world.runUntil([&] { return y(bomb) == start + bob.moveDistance; }, 1.2f));
    ASSERT_TRUE(world.runUntil([&] { return y(bomb) == start; }, 1.1f));
    world.seconds(bob.delayInit - 0.1f);
    EXPECT_EQ(y(bomb), start) << "rests again";
}

TEST(EnemySeaBomb, ExplodesOnceAndStopsWhenItDies) {
    EnemyWorld world;
    world.music->explosionClip = testsupport::madeUpClip("boom", 0.5f);
    EnemyControllerBase& bomb = world.enemy("seaBombPrefab", 3);
    world.seconds(1);
    // The bomb must be moving before it dies, or the later check that its tween has stopped would
    // prove nothing.
    ASSERT_TRUE(isTweening(bomb.gameObject()));
    bomb.DecreaseLife();
    world.frames(1);
    const float stoppedAt = y(bomb);
    EXPECT_FALSE(isTweening(bomb.gameObject()));
    world.frames(3);
    EXPECT_EQ(world.effectsNamed("boom"), 1);
    EXPECT_EQ(y(bomb), stoppedAt);
    EXPECT_TRUE(world.runUntil([] { return removed("seaBombPrefab"); }, 1)) << "after its explosion frames";
}

TEST(EnemyFish, SwimsLeftAndVanishesFourUnitsPastTheBonusAreaStart) {
    // Two starts show that the line moves with the bonus area: -8 + 4 = -4 and -3 + 4 = 1.
    for (float bonusStart : {-8.0f, -3.0f}) {
        EnemyWorld world;
        GameManager::Instance().bonusMapPosition = bonusStart;
        EnemyControllerBase& fish = world.enemy("seaFishPrefab", 4);
        const float speed = fish.movementVelocity;
        float last = EnemyWorld::x(fish);
        ASSERT_TRUE(world.runUntil(
            [&] {
                if (removed("seaFishPrefab")) return true;
                last = EnemyWorld::x(fish);
                return false;
            },
            8))
            << bonusStart;
        // The last place seen alive: one frame's swim short of the line.
        EXPECT_GT(last, bonusStart + 4) << bonusStart;
        // The fish may be at most 0.04 s of swimming short of the line when last seen, so it
        // cannot vanish early either.
        EXPECT_LE(last, bonusStart + 4 + speed * 0.04f) << bonusStart;
    }
}
