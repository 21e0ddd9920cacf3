/*
 * Times a cactus that rises and sinks between two heights, and checks that a hero within three
 * units keeps it down. A small helper pairs the enemy with its rising component and tells from the
 * height whether it is fully down or fully up. The tests wait for these states to change and
 * compare the elapsed game time with the component's own delay and move time.
 */
#include "EnemyHero.hpp"

#include "enemies/EnemyCactus.hpp"

using namespace enemytest;

namespace {

struct Cactus {
    EnemyControllerBase& base;
    EnemyCactus& rise;
    float y() const { return base.transform().position().y; }
    // Exact comparison is intended: the cactus has to settle on precisely these heights. While it
    // is moving, both down and up are false.
    bool down() const { return y() == rise.initY; }
    bool up() const { return y() == rise.moveToY; }
};

Cactus cactusAt(EnemyWorld& world, float x) {
    EnemyControllerBase& base = world.enemy("cactusPrefab", x);
    // A frame passes before the pair is handed out, because callers compare heights with initY and
    // moveToY straight away.
    world.frames(1);
    return {base, *base.gameObject().getComponent<EnemyCactus>()};
}

} // namespace

TEST(EnemyCactus, RisesStaysUpSinksAndStaysDownInItsOwnTimes) {
    EnemyWorld world;
    world.flatGround();
    // Ten units from the cactus, the hero is too far away to hold it down.
    heroOnGround(world, -8);
    Cactus cactus = cactusAt(world, 2);
    ASSERT_TRUE(cactus.down());
    EXPECT_FLOAT_EQ(cactus.rise.moveToY, cactus.rise.initY + cactus.rise.moveYDistance);
    const float wait = cactus.rise.moveDelay;
    const float move = cactus.rise.moveTime;
    const float tolerance = 2 * FRAME;
    double t0 = Time::time();
    ASSERT_TRUE(world.runUntil([&] { return !cactus.down(); }, 4));
    double firstRise = Time::time() - t0;
    EXPECT_GT(firstRise, wait) << "its first wait, plus a small random spread";
    // The spread adds up to half a second to the first wait only; the legs below are held to the
    // plain times.
    EXPECT_LT(firstRise, wait + 0.51f + tolerance);
    // One whole cycle: rise, stay up, sink, stay down.
    struct Leg {
        const char* name;
        std::function<bool()> ends;
        float seconds;
    };
    for (const Leg& leg :
         {Leg{"rise", [&] { return cactus.up(); }, move}, Leg{"stay up", [&] { return !cactus.up(); }, wait},
          Leg{"sink", [&] { return cactus.down(); }, move},
          Leg{"stay down", [&] { return !cactus.down(); }, wait}}) {
        // Each leg starts where the previous wait ended, and the first at the moment the cactus
        // left the ground, so the order of the legs matters.
        double from = Time::time();
        ASSERT_TRUE(world.runUntil(leg.ends, leg.seconds + 1)) << leg.name;
        EXPECT_NEAR(Time::time() - from, leg.seconds, tolerance) << leg.name;
    }
}

TEST(EnemyCactus, StaysDownWhileTheHeroIsWithinThreeUnits) {
    struct Case {
        float heroOffset;
        bool rises;
    };
    for (Case c : {Case{-2.9f, false}, Case{2.5f, false}, Case{3.2f, true}, Case{-3.2f, true}}) {
        EnemyWorld world;
        world.flatGround();
        PlayerController& hero = heroOnGround(world, 2);
        // The offset is the hero's position seen from the cactus, hence the subtraction: with the
        // hero at 2, an offset of -2.9 puts the cactus at 4.9.
        Cactus cactus = cactusAt(world, hero.transform().position().x - c.heroOffset);
        float highest = cactus.y();
        world.runUntil(
            [&] {
                highest = std::max(highest, cactus.y());
                return false;
            },
            7);
        EXPECT_EQ(highest > cactus.rise.initY, c.rises) << c.heroOffset;
    }
}

TEST(EnemyCactus, RisesAtTheFirstCheckAfterTheHeroHasMovedAway) {
    EnemyWorld world;
    world.flatGround();
    PlayerController& hero = heroOnGround(world, 3);
    Cactus cactus = cactusAt(world, hero.transform().position().x - 1);
    world.seconds(7);
    ASSERT_TRUE(cactus.down());
    hero.transform().setPosition({-6, hero.transform().position().y, 0});
    // One delay plus 0.1 s is enough only if the cactus keeps checking at that interval while it
    // is held down.
    ASSERT_TRUE(world.runUntil([&] { return !cactus.down(); }, cactus.rise.moveDelay + 0.1f));
}
