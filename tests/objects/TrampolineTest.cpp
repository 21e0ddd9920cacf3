/*
 * Drives the trampoline's cycle, twice by handing the hero's feet collider straight to its trigger
 * handlers and once by letting the hero fall on it. A cycle starts when the feet of a living hero
 * enter, carries him down, and at its end throws him up if he is still there.
 */
#include "ObjectsWorld.hpp"

#include "audio/GameMusicManager.hpp"
#include "objects/Trampoline.hpp"

using objectstest::ObjectsWorld;

TEST(Trampoline, HeroStillOnItAtTheEndOfTheCycleIsThrownStraightUpAtSixty) {
    ObjectsWorld world;
    GameMusicManager& music = testsupport::makeMusicManager();
    music.trampoline1Clip = testsupport::madeUpClip("press");
    music.trampoline2Clip = testsupport::madeUpClip("throw");
    world.heroWith(1, 0, {0, 3, 0});
    auto& spring = world.place<Trampoline>("trampolinePrefab", {0, 0, 0});
    Collider2D& feet = ObjectsWorld::heroPart("PlayerFeet");
    world.player->rigid->setVelocity({7, 0});
    spring.onTriggerEnter(feet);
    const float startY = world.player->transform().position().y;
    world.seconds(0.2f);
    // Comes 0.2 s into the cycle. About 0.2 s must then be left of 0.4 s; a restart would leave
    // the whole 0.4 s.
    spring.onTriggerEnter(feet);
    EXPECT_TRUE(spring.started) << "a landing during a cycle neither restarts nor lengthens it";
    EXPECT_NEAR(world.secondsUntil([&] { return !spring.started; }), 0.2f, 0.02f);
    // The sideways speed of 7 is gone, so the throw replaces the velocity instead of adding to it.
    EXPECT_EQ(world.player->rigid->velocity(), (Vec2{0, 60}));
    EXPECT_NEAR(startY - world.player->transform().position().y, 0.9f, 0.05f);
    EXPECT_EQ(spring.coll->offset(), spring.initOffset);
    EXPECT_EQ(world.effects(), (std::vector<std::string>{"press", "throw"}));
}

TEST(Trampoline, HeroWhoLeftIsNotThrownAndADeadHeroStartsNoCycle) {
    ObjectsWorld world;
    world.heroWith(1, 0, {0, 3, 0});
    auto& spring = world.place<Trampoline>("trampolinePrefab", {0, 0, 0});
    Collider2D& feet = ObjectsWorld::heroPart("PlayerFeet");
    spring.onTriggerEnter(feet);
    // He leaves while the cycle runs on; 0.5 s outlasts the rest of it.
    spring.onTriggerExit(feet);
    world.seconds(0.5f);
    EXPECT_FALSE(spring.started);
    EXPECT_NE(world.player->rigid->velocity().y, 60);
    world.player->isDead = true;
    spring.onTriggerEnter(feet);
    EXPECT_FALSE(spring.started);
}

TEST(Trampoline, HeroDroppedOnItIsCarriedDownAndThrownUp) {
    ObjectsWorld world;
    world.flatGround();
    auto& spring = world.place<Trampoline>("trampolinePrefab", {5, playertest::GROUND_TOP, 0});
    PlayerController& hero = world.hero({5, 0, 0});
    EXPECT_TRUE(world.runUntil([&] { return spring.started; }, 3));
    EXPECT_TRUE(world.runUntil([&] { return hero.rigid->velocity().y > 40; }, 1));
    EXPECT_FALSE(spring.started);
}
