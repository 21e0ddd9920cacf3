/*
 * Checks how the one game-wide record starts out and which of its fields a level reset, a
 * checkpoint, a scene change and a full restore touch or leave alone. The record outlives a single
 * test, so the fixture puts the defaults back before and after each case. Tests that clear things
 * first load the record with recognisable values through a shared filler, run one operation, then
 * compare both the cleared and the kept fields. Scene object pointers are compared by address and
 * not followed. Compile-time checks and a plain test also pin the numbers behind the enums.
 */
#include "config/GameManager.hpp"

#include "platform/audio/AudioClip.hpp"
#include "platform/render/Sprite.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <type_traits>

namespace {

// Stand-ins for scene objects: the record only stores the addresses, it never uses them.
template <class T> T* fakeRef(int slot) {
    // Each type T gets its own static buffer, so a slot gives the same address on every call and a
    // later comparison can rebuild the pointer. Two pointers of one type need different slots to
    // differ, and a slot must stay within 0 to 15.
    static char storage[16];
    return reinterpret_cast<T*>(&storage[slot]);
}

Sprite picture(std::string name) {
    Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
}

// The record holds pointers to pictures, not copies, so these live at namespace scope and keep
// their addresses for the whole run.
const Sprite SKY = picture("sky"), HILLS = picture("hills"), WORLD_ONE = picture("world1");

const auto LEVEL_MUSIC = std::make_shared<AudioClip>("level.ogg", 60.0f);

class GameManagerTest : public ::testing::Test {
protected:
    // Restoring on both sides keeps a test from seeing what an earlier one left, and keeps its own
    // values from leaking into tests outside this fixture.
    void SetUp() override { GameManager::restoreDefaults(); }
    void TearDown() override { GameManager::restoreDefaults(); }

    // Bound once, before SetUp runs. It stays valid across restoreDefaults because that call
    // refills the same object instead of making a new one.
    GameManager& game = GameManager::Instance();
};

// Loads the record with values that stand out from the defaults, so a field that was cleared can
// be told from one that was kept. The bonus type is Water, for example, because Underground is the
// starting value.
void fillEveryField(GameManager& g) {
    g.mapBoundsMin = 12;
    g.mapBoundsMax = 140;
    g.bonusMapPosition = 150;
    g.mapWidth = 190;
    g.cameraWidth = 24.18f;
    g.BonusLevelType = Enums::BonusLevelType::Water;
    g.bonusFallPosition = {152, 5};
    g.bonusSpawnPosition = {88, 2};
    g.bonusCloudsSpawn = {99, 3};
    g.CurrentLevel = 17;
    g.gameStarted = true;
    g.canSlideWorlds = false;
    g.firstStart = false;
    g.maxScore = 9000;
    g.score = 4200;
    // Must come after the map limits and the score are set, because storeCheckpoint copies them
    // from the record: here it saves 12, 140 and 4200. Called earlier, it would save zeros.
    g.storeCheckpoint({60, 1}, true, true, 5.5f, {}, LEVEL_MUSIC);
    g.coins = 77;
    g.player = fakeRef<GameObject>(0);
    g.playerController = fakeRef<PlayerController>(1);
    g.GameGUICanvas = fakeRef<GameObject>(2);
    g.gameMenusController = fakeRef<GameMenusController>(3);
    g.gameCoinsObject = fakeRef<GameObject>(4);
    g.storeCoinsObject = fakeRef<GameObject>(5);
    g.MusicManager = fakeRef<GameMusicManager>(6);
    g.adsController = fakeRef<AdsController>(7);
    g.loadingGUIMenu = fakeRef<GameObject>(8);
    g.menusBackSprite = &WORLD_ONE;
}

} // namespace

static_assert(std::is_same_v<std::underlying_type_t<Enums::BonusType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<Enums::BonusLevelType>, std::int32_t>);
static_assert(std::is_same_v<std::underlying_type_t<Enums::AdLocation>, std::int32_t>);
// A copy would be a second record whose changes the rest of the game would not see, so an
// accidental copy by value must fail to compile.
static_assert(!std::is_copy_constructible_v<GameManager>);

// The numbers are written out so that inserting or reordering an enumerator fails here instead of
// silently changing what a stored integer means.
TEST(Enums, ValuesAreTheStoredIntegers) {
    EXPECT_EQ(static_cast<int>(Enums::BonusType::Coin), 0);
    EXPECT_EQ(static_cast<int>(Enums::BonusType::Diamond), 1);
    EXPECT_EQ(static_cast<int>(Enums::BonusType::Star), 2);
    EXPECT_EQ(static_cast<int>(Enums::BonusType::Mushroom), 3);
    EXPECT_EQ(static_cast<int>(Enums::BonusType::Baloon), 4);
    EXPECT_EQ(static_cast<int>(Enums::BonusLevelType::Underground), 0);
    EXPECT_EQ(static_cast<int>(Enums::BonusLevelType::Water), 1);
    EXPECT_EQ(static_cast<int>(Enums::BonusLevelType::Clouds), 2);
    EXPECT_EQ(static_cast<int>(Enums::AdLocation::GameStart), 0);
    EXPECT_EQ(static_cast<int>(Enums::AdLocation::GameOver), 1);
    EXPECT_EQ(static_cast<int>(Enums::AdLocation::LevelComplete), 2);
    EXPECT_EQ(static_cast<int>(Enums::AdLocation::Pause), 3);
}

TEST_F(GameManagerTest, EveryCallReturnsTheSameRecord) {
    EXPECT_EQ(&GameManager::Instance(), &GameManager::Instance());
    // A write through one call is read back through the fixture's reference, which shows shared
    // state as well as equal addresses.
    GameManager::Instance().coins = 5;
    EXPECT_EQ(game.coins, 5);
}

TEST_F(GameManagerTest, AFreshRecordStartsAtLevelOneWithTheTitleScreenDue) {
    EXPECT_EQ(game.CurrentLevel, 1);
    EXPECT_TRUE(game.canSlideWorlds);
    EXPECT_TRUE(game.firstStart);
    EXPECT_FALSE(game.gameStarted);
}

// Together with the test above this covers the starting state: level one and two flags start set,
// the rest is zero, false, empty or null.
TEST_F(GameManagerTest, EveryOtherFieldStartsAtZeroFalseOrNothing) {
    EXPECT_EQ(game.mapBoundsMin, 0);
    EXPECT_EQ(game.mapBoundsMax, 0);
    EXPECT_EQ(game.bonusMapPosition, 0);
    EXPECT_EQ(game.mapWidth, 0);
    EXPECT_EQ(game.cameraWidth, 0);
    EXPECT_EQ(game.BonusLevelType, Enums::BonusLevelType::Underground);
    EXPECT_EQ(game.bonusFallPosition, Vec2(0, 0));
    EXPECT_EQ(game.bonusSpawnPosition, Vec2(0, 0));
    EXPECT_EQ(game.bonusCloudsSpawn, Vec2(0, 0));
    EXPECT_FALSE(game.checkpointReached);
    EXPECT_EQ(game.checkpointPosition, Vec2(0, 0));
    EXPECT_EQ(game.checkpointMaxMapBounds, 0);
    EXPECT_EQ(game.checkpointMinMapBounds, 0);
    EXPECT_FALSE(game.checkpointExitedBonus);
    EXPECT_FALSE(game.checkpointIsSwimming);
    EXPECT_EQ(game.checkpointMovementVelocity, 0);
    EXPECT_TRUE(game.checkpointBackgroundSprites.empty());
    EXPECT_EQ(game.scoreCheckpoint, 0);
    EXPECT_EQ(game.audioClipCheckpoint, nullptr);
    EXPECT_EQ(game.maxScore, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_EQ(game.coins, 0);
    EXPECT_EQ(game.player, nullptr);
    EXPECT_EQ(game.playerController, nullptr);
    EXPECT_EQ(game.GameGUICanvas, nullptr);
    EXPECT_EQ(game.gameMenusController, nullptr);
    EXPECT_EQ(game.gameCoinsObject, nullptr);
    EXPECT_EQ(game.storeCoinsObject, nullptr);
    EXPECT_EQ(game.MusicManager, nullptr);
    EXPECT_EQ(game.adsController, nullptr);
    EXPECT_EQ(game.loadingGUIMenu, nullptr);
    EXPECT_EQ(game.menusBackSprite, nullptr);
}

// Reset is a partial clear. The lower map limit goes back to 0 while the upper one stays at 140,
// and the checkpoint flag drops while its position, limits and score of 4200 remain. After a
// reset, then, checkpointReached alone tells whether that leftover data counts.
TEST_F(GameManagerTest, ResetClearsTheAttemptAndKeepsCoinsLevelBonusAndCheckpointRecord) {
    fillEveryField(game);
    game.Reset();

    EXPECT_FALSE(game.gameStarted);
    EXPECT_EQ(game.mapBoundsMin, 0);
    EXPECT_EQ(game.score, 0);
    EXPECT_FALSE(game.checkpointReached);

    EXPECT_EQ(game.coins, 77);
    EXPECT_EQ(game.CurrentLevel, 17);
    EXPECT_EQ(game.mapBoundsMax, 140);
    EXPECT_EQ(game.bonusMapPosition, 150);
    EXPECT_EQ(game.BonusLevelType, Enums::BonusLevelType::Water);
    EXPECT_EQ(game.bonusFallPosition, Vec2(152, 5));
    EXPECT_EQ(game.checkpointPosition, Vec2(60, 1));
    EXPECT_EQ(game.scoreCheckpoint, 4200);
    EXPECT_EQ(game.checkpointMinMapBounds, 12);
    EXPECT_TRUE(game.checkpointIsSwimming);
    EXPECT_EQ(game.maxScore, 9000);
    EXPECT_FALSE(game.canSlideWorlds);
    EXPECT_FALSE(game.firstStart);
    EXPECT_EQ(game.player, fakeRef<GameObject>(0));
}

// Position, movement state, backgrounds and music come in as arguments, while the limits and the
// score are read from the record at the moment of the call. Fractions such as 31.5 are exact in
// binary, so plain equality works on the floats.
TEST_F(GameManagerTest, CheckpointTakesTheLimitsAndScoreOfThatMoment) {
    game.mapBoundsMin = 31.5f;
    game.mapBoundsMax = 120;
    game.score = 2350;
    const std::vector<const Sprite*> backgrounds{&SKY, &HILLS};

    game.storeCheckpoint({64.5f, -2}, true, true, 5.5f, backgrounds, LEVEL_MUSIC);

    EXPECT_TRUE(game.checkpointReached);
    EXPECT_EQ(game.checkpointPosition, Vec2(64.5f, -2));
    EXPECT_EQ(game.checkpointMinMapBounds, 31.5f);
    EXPECT_EQ(game.checkpointMaxMapBounds, 120);
    EXPECT_TRUE(game.checkpointExitedBonus);
    EXPECT_TRUE(game.checkpointIsSwimming);
    EXPECT_EQ(game.checkpointMovementVelocity, 5.5f);
    EXPECT_EQ(game.checkpointBackgroundSprites, backgrounds);
    EXPECT_EQ(game.scoreCheckpoint, 2350);
    EXPECT_EQ(game.audioClipCheckpoint, LEVEL_MUSIC);
}

TEST_F(GameManagerTest, CheckpointWithoutMusicKeepsTheClipStoredBefore) {
    game.storeCheckpoint({1, 1}, false, false, 3, {}, LEVEL_MUSIC);
    // A null clip means no change to the music, though the other values are still replaced: the
    // position moves from 1 to 2 while the clip from the first call stays.
    game.storeCheckpoint({2, 1}, false, false, 3, {}, nullptr);
    EXPECT_EQ(game.checkpointPosition, Vec2(2, 1));
    EXPECT_EQ(game.audioClipCheckpoint, LEVEL_MUSIC);
}

// Pointers to objects of the old scene must be nulled so that nothing reaches them after the
// change. The ads controller, the menu picture, the checkpoint music and the coins are kept across
// scenes.
TEST_F(GameManagerTest, ASceneChangeForgetsSceneObjectsButKeepsTheAdsControllerAndPictures) {
    fillEveryField(game);
    game.clearSceneReferences();

    EXPECT_EQ(game.player, nullptr);
    EXPECT_EQ(game.playerController, nullptr);
    EXPECT_EQ(game.GameGUICanvas, nullptr);
    EXPECT_EQ(game.gameMenusController, nullptr);
    EXPECT_EQ(game.gameCoinsObject, nullptr);
    EXPECT_EQ(game.storeCoinsObject, nullptr);
    EXPECT_EQ(game.MusicManager, nullptr);
    EXPECT_EQ(game.loadingGUIMenu, nullptr);
    EXPECT_EQ(game.adsController, fakeRef<AdsController>(7));
    EXPECT_EQ(game.menusBackSprite, &WORLD_ONE);
    EXPECT_EQ(game.audioClipCheckpoint, LEVEL_MUSIC);
    EXPECT_EQ(game.coins, 77);
}

TEST_F(GameManagerTest, RestoringDefaultsStartsTheRecordOverInPlace) {
    // The address is taken before the restore because references to the record held elsewhere,
    // like the fixture's own, have to keep working afterwards.
    GameManager* before = &GameManager::Instance();
    fillEveryField(game);
    GameManager::restoreDefaults();

    EXPECT_EQ(&GameManager::Instance(), before);
    EXPECT_EQ(game.CurrentLevel, 1);
    EXPECT_TRUE(game.firstStart);
    EXPECT_EQ(game.coins, 0);
    EXPECT_FALSE(game.checkpointReached);
    EXPECT_EQ(game.scoreCheckpoint, 0);
    EXPECT_EQ(game.adsController, nullptr);
}

TEST_F(GameManagerTest, TheCheckpointMusicOutlivesThePlayerThatHeldIt) {
    auto playing = std::make_shared<AudioClip>("underground.ogg", 42.0f);
    game.storeCheckpoint({3, 1}, false, false, 3, {}, playing);
    // Drops the local owner. The clip survives because the record holds a shared pointer of its
    // own; with a plain pointer the name read below would touch freed memory.
    playing.reset();
    ASSERT_NE(game.audioClipCheckpoint, nullptr);
    EXPECT_EQ(game.audioClipCheckpoint->name(), "underground.ogg");
}
