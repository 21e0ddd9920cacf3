/*
 * Checks the state in which the hero starts a level, and what a trap does to him once he is there.
 * Saved power, coins and checkpoint data are written into the preferences and the GameManager
 * before the hero is created, since his start is what reads them. The tests then compare his
 * lives, look, place and the level's bounds with that input. The trap tests use a hand-made
 * trigger box and the hero's contact flag.
 */
#include "PlayerWorld.hpp"

#include "config/StaticStrings.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/prefs/Preferences.hpp"
#include "platform/render/SpriteRenderer.hpp"

using namespace playertest;

namespace {

struct PowerStateCase {
    const char* name;
    // Two numbers with a semicolon between: the power, then the level it was saved in. "3;5" is
    // power 3 from level 5.
    const char* saved;
    int level;
    int lifes;
};

class PlayerStartPower : public ::testing::TestWithParam<PowerStateCase> {};

} // namespace

TEST_P(PlayerStartPower, ASavedPowerStateCarriesOneLevelOn) {
    PlayerWorld world;
    // Both the saved state and the level have to be in place before the next step creates the
    // hero; set later, they would have no effect on his start.
    world.engine.services().preferences->setString(StaticStrings::PrefsPlayerState, GetParam().saved);
    GameManager::Instance().CurrentLevel = GetParam().level;
    PlayerController& hero = world.standingHero();
    EXPECT_EQ(hero.lifes, GetParam().lifes);
    EXPECT_EQ(hero.canShot, GetParam().lifes == 3);
    // Power 3 alone has the second set of frames, index 1; powers 1 and 2 share index 0.
    EXPECT_EQ(hero.playerColor, GetParam().lifes == 3 ? 1 : 0);
    // Powers 2 and 3 are equally big, so size alone doesn't tell them apart.
    EXPECT_EQ(hero.transform().localScale(), GetParam().lifes > 1 ? hero.bigScale : hero.smallScale);
    if (GetParam().lifes == 3) {
        EXPECT_EQ(hero.render->sprite(), hero.idleFrames[1].array[0]);
    }
}

// The power counts in the level it was saved in and in the one after: "3;5" gives 3 in levels 5
// and 6, but 1 in level 7.
INSTANTIATE_TEST_SUITE_P(SavedStates, PlayerStartPower,
                         ::testing::Values(PowerStateCase{"SameLevel", "3;5", 5, 3},
                                           PowerStateCase{"NextLevel", "3;5", 6, 3},
                                           PowerStateCase{"TwoLevelsOn", "3;5", 7, 1},
                                           PowerStateCase{"Big", "2;4", 5, 2},
                                           PowerStateCase{"Cleared", "", 5, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlayerStart, AFreshStartResetsTheAttemptAndShowsTheSavedCoins) {
    PlayerWorld world;
    Screens screens;
    world.engine.services().preferences->setInt(StaticStrings::PrefsCoins, 12);
    GameManager& game = GameManager::Instance();
    // Stands for the score of an earlier attempt, which a start without a checkpoint has to clear.
    game.score = 300;
    PlayerController& hero = world.standingHero();
    EXPECT_EQ(game.player, &hero.gameObject());
    EXPECT_EQ(game.playerController, &hero);
    EXPECT_EQ(game.coins, 12);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(hero.time, StaticStrings::TimeForLevel);
    EXPECT_EQ(world.follow.followedObject, &hero.gameObject());
    EXPECT_EQ(hero.backgroundObject, &world.cameraObject);
    EXPECT_FLOAT_EQ(hero.moveVelocity, hero.moveVelocitySlow);
    ASSERT_NE(hero.cameraCollider, nullptr);
    EXPECT_FLOAT_EQ(hero.cameraCollider->transform().position().x, game.mapBoundsMin);
}

TEST(PlayerStart, ARestartAtTheCheckpointIsSmallWithTheCheckpointsScoreAndBounds) {
    PlayerWorld world;
    Screens screens;
    Preferences& prefs = *world.engine.services().preferences;
    prefs.setInt(StaticStrings::PrefsCoins, 7);
    // A saved power of 3 that the restart must not hand out: he comes back with 1 life.
    prefs.setString(StaticStrings::PrefsPlayerState, "3;1");
    GameManager& game = GameManager::Instance();
    game.checkpointReached = true;
    game.checkpointPosition = {30, -3};
    game.checkpointMinMapBounds = 18;
    game.checkpointMaxMapBounds = 90;
    game.scoreCheckpoint = 650;
    game.checkpointExitedBonus = true;
    world.flatGround();
    // Created at x = 5, far from the checkpoint, so finding him at 30 proves that the stored place
    // wins.
    PlayerController& hero = world.hero({5, GROUND_TOP, 0});
    EXPECT_NEAR(PlayerWorld::at(hero).x, 30, 1e-4f);
    // The looser tolerance allows for the little he may move under gravity before he is looked at.
    EXPECT_NEAR(PlayerWorld::at(hero).y, -3, 0.1f);
    EXPECT_EQ(hero.lifes, 1);
    EXPECT_EQ(game.score, 650);
    EXPECT_EQ(game.coins, 7);
    EXPECT_FLOAT_EQ(game.mapBoundsMin, 18);
    EXPECT_FLOAT_EQ(game.mapBoundsMax, 90);
    EXPECT_TRUE(hero.exitedBonus);
    EXPECT_TRUE(game.checkpointReached);
    ASSERT_NE(hero.cameraCollider, nullptr);
    EXPECT_FLOAT_EQ(hero.cameraCollider->transform().position().x, 18);
}

TEST(PlayerTrap, ATrapHurtsTheHeroWheneverHeIsNotProtected) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    // Made big first, so that the trap can hurt him once without killing him.
    hero.IncreaseLife();
    world.runUntil([&] { return !hero.growingUp; });
    GameObject& trap = GameObject::create("Trap");
    trap.setTag("Trap");
    trap.transform().setPosition({5, GROUND_TOP + 0.5f, 0});
    // Two units wide around x = 5 and resting on the ground, so he stays inside it without moving.
    trap.addComponent<BoxCollider2D>(Vec2{2, 1}).setIsTrigger(true);
    world.frames(3);
    EXPECT_TRUE(hero.collidesWithTrap);
    EXPECT_EQ(hero.lifes, 1) << "the first touch costs the big hero his size";
    EXPECT_FALSE(hero.GetDead());
    // He never leaves the trap, so this second hurt can't come from a new touch: the contact flag
    // has to be acted on again once the blink is over.
    const float diedAfter = world.secondsUntil([&] { return hero.GetDead(); });
    EXPECT_GT(diedAfter, 1.5f) << "the blink protects him for a while";
}

TEST(PlayerTrap, LeavingTheTrapClearsTheFlag) {
    PlayerWorld world;
    PlayerController& hero = world.standingHero();
    // Without protection the trap would kill the small hero before he could walk out.
    hero.isProtected = true;
    GameObject& trap = GameObject::create("Trap");
    trap.setTag("Trap");
    trap.transform().setPosition({5.5f, GROUND_TOP + 0.5f, 0});
    // The box reaches from x = 5 to 6, so walking left is the short way out.
    trap.addComponent<BoxCollider2D>(Vec2{1, 1}).setIsTrigger(true);
    world.frames(2);
    ASSERT_TRUE(hero.collidesWithTrap);
    world.press(Key::Left);
    ASSERT_TRUE(world.runUntil([&] { return !hero.collidesWithTrap; }, 2));
    EXPECT_FALSE(hero.GetDead());
    EXPECT_EQ(hero.lifes, 1);
}
