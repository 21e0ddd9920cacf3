/*
 * Puts pickups and markers onto a standing hero and checks what the touch does to score, coins,
 * lives, protection and the checkpoint record. Objects come from `tagged`, or from the game's
 * templates where the template itself is under test. The effect is looked at two frames later,
 * once physics has reported the overlap. Lasting results are read from the shared GameManager or
 * from the saved progress, passing ones from the hero's own flags.
 */
#include "PlayerWorld.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/SavedProgress.hpp"
#include "level/GameBackground.hpp"
#include "support/MusicTestKit.hpp"

#include "platform/render/Sprite.hpp"

#include <gmock/gmock.h>

#include <string>

using namespace playertest;

namespace {

/// A pickup or marker tagged `tag`, a trigger box in the items' layer, at `at`.
GameObject& tagged(const std::string& tag, Vec3 at) {
    GameObject& object = GameObject::create(tag);
    object.setTag(tag);
    object.setLayer(GameLayer::Items);
    object.transform().setPosition(at);
    // A trigger reports the overlap without pushing the hero away, so he stays where the test put
    // him.
    object.addComponent<BoxCollider2D>(Vec2{0.6f, 0.8f}).setIsTrigger(true);
    return object;
}

// Members are set up in the order of their declaration, so the world and the screens exist before
// the hero starts. Moving `player` above `screens` would change that.
struct ContactWorld : PlayerWorld {
    Screens screens;
    PlayerController& player = standingHero();
    /// Right over the standing hero's body.
    Vec3 onHero() const { return at(player) + Vec3{0, 0.3f, 0}; }
};

// `points` and `coins` are what the pickup adds; `lifes` and `starProtected` are the values the
// hero has afterwards.
struct PickupCase {
    const char* tag;
    int points;
    int coins;
    int lifes;
    bool starProtected;
};

} // namespace

TEST(PlayerContacts, EachPickupGivesItsPointsAndEffectAndIsGone) {
    const PickupCase cases[] = {
        {"Coin", 50, 1, 1, false},
        {"Diamond", 350, 0, 1, false},
        {"Mushroom", 100, 0, 2, false},
        {"Shield", 250, 0, 1, true},
    };
    for (const PickupCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // A fresh world for each pickup, so that the size or star won in one round can't reach the
        // next.
        ContactWorld world;
        GameManager& game = GameManager::Instance();
        // Starting values other than zero show that pickups add and don't overwrite: a coin makes
        // 100 into 150 and 4 into 5, a diamond gives 450 and leaves the 4.
        game.score = 100;
        game.coins = 4;
        GameObject& item = tagged(c.tag, world.onHero());
        world.frames(2);
        EXPECT_EQ(game.score, 100 + c.points);
        EXPECT_EQ(game.coins, 4 + c.coins);
        EXPECT_EQ(world.player.lifes, c.lifes);
        EXPECT_EQ(world.player.isProtectedByStar, c.starProtected);
        // Looked up by tag, as the object may be destroyed by now; just its address is used, for
        // the failure message.
        EXPECT_EQ(GameObject::find(c.tag), nullptr) << &item;
    }
}

TEST(PlayerContacts, AMapCoinFromItsTemplateIsCollected) {
    ContactWorld world;
    Templates::instantiate("coinPrefab", world.onHero());
    world.frames(2);
    EXPECT_EQ(GameManager::Instance().coins, 1);
    EXPECT_EQ(GameManager::Instance().score, 50);
}

TEST(PlayerContacts, OtherTagsAndADeadHeroCollectNothing) {
    ContactWorld world;
    tagged("Flower", world.onHero());
    world.frames(2);
    EXPECT_NE(GameObject::find("Flower"), nullptr);
    // Set directly, so he is dead without having moved and the coin surely lies on him.
    world.player.isDead = true;
    tagged("Coin", world.onHero());
    world.frames(2);
    EXPECT_NE(GameObject::find("Coin"), nullptr);
    EXPECT_EQ(GameManager::Instance().score, 0);
}

TEST(PlayerContacts, TheCheckpointStoresTheWholeRecordAndSavesTheCoinsAtOnce) {
    ContactWorld world;
    GameMusicManager& music = testsupport::makeMusicManager();
    GameBackground& background = world.cameraObject.addComponent<GameBackground>();
    Sprite far, near;
    background.world1 = {&far, &near};
    world.frames(1);
    GameManager& game = GameManager::Instance();
    // The values all differ, so two fields mixed up in the record would show.
    game.mapBoundsMin = 3;
    game.mapBoundsMax = 90;
    game.score = 700;
    game.coins = 12;
    world.player.moveVelocity = 18;
    music.PlayMainMusic();
    // Kept in a variable, as the record has to hold the marker's place. That is 0.3 above the
    // hero's own, so storing his place by mistake would fail.
    const Vec3 flag = world.onHero();
    Templates::instantiate("checkpointPrefab", flag);
    world.frames(2);
    EXPECT_TRUE(game.checkpointReached);
    EXPECT_EQ(game.checkpointPosition, (Vec2{flag.x, flag.y}));
    EXPECT_EQ(game.checkpointMinMapBounds, 3);
    EXPECT_EQ(game.checkpointMaxMapBounds, 90);
    EXPECT_EQ(game.checkpointMovementVelocity, 18);
    EXPECT_EQ(game.scoreCheckpoint, 700);
    EXPECT_EQ(game.checkpointBackgroundSprites, background.GetSprites());
    EXPECT_EQ(game.audioClipCheckpoint, music.GetAudioClip());
    // Read through a new SavedProgress, which shows that the coins were written out and not just
    // kept in the GameManager.
    EXPECT_EQ(SavedProgress().coins(), 12) << "coins taken before the checkpoint survive a death";
    EXPECT_TRUE(GameObject::findGameObjectsWithTag("Checkpoint").empty());
}

TEST(PlayerContacts, LeavingATrapOrAPipeMarkerClearsItsFlag) {
    struct Marker {
        const char* tag;
        bool PlayerController::*flag;
    };
    // Each marker is paired with the flag it drives, so the same enter and leave steps serve all
    // three.
    for (Marker m : {Marker{"Trap", &PlayerController::collidesWithTrap},
                     Marker{"BonusEnter", &PlayerController::collidesWithBonusEnter},
                     Marker{"BonusExit", &PlayerController::collidesWithBonusExit}}) {
        SCOPED_TRACE(m.tag);
        ContactWorld world;
        GameObject& marker = tagged(m.tag, world.onHero());
        world.frames(2);
        EXPECT_TRUE(world.player.*m.flag);
        // Lifted ten units off him while it still exists, so that the contact ends by separation.
        marker.transform().setPosition(world.onHero() + Vec3{0, 10, 0});
        world.frames(2);
        EXPECT_FALSE(world.player.*m.flag);
    }
}

TEST(PlayerContacts, AStarWithoutItsTrackClipEndsAfterTheTracksTenSecondsAndSaysSo) {
    ContactWorld world;
    tagged("Shield", world.onHero());
    world.frames(2);
    ASSERT_TRUE(world.player.isProtectedByStar);
    // Together the two waits bracket the ten seconds: still protected after about 9.9, no longer
    // so after about 10.1.
    world.seconds(9.9f);
    EXPECT_TRUE(world.player.isProtectedByStar);
    world.seconds(0.2f);
    EXPECT_FALSE(world.player.isProtectedByStar);
    EXPECT_FALSE(world.player.isProtected);
    EXPECT_THAT(world.log.text(), ::testing::HasSubstr("no star track clip, star protection lasts 10 s"));
}
