/*
 * Checks which pair of pictures a background shows for a level number, for a bonus area and after
 * a snapshot is put back. BackgroundWorld gives each of the eight lists its own two sprites, sets
 * the level and runs one frame, in which the background makes its choice. The tests then compare
 * sprite pointers, so a wrong list cannot pass for the right one.
 */
#include "config/GameManager.hpp"
#include "level/GameBackground.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Sprite.hpp"

#include <gtest/gtest.h>

namespace {

/// A picture background with stand-in pictures: each list holds its own two.
struct Pictures {
    Sprite sprites[16];
    Pictures() {
        for (int i = 0; i < 16; ++i)
            sprites[i].name = "picture" + std::to_string(i);
    }
    // List n owns sprites 2n and 2n + 1, so pair(4) is picture8 and picture9. With 16 sprites, n
    // must lie between 0 and 7.
    std::vector<const Sprite*> pair(int n) const { return {&sprites[2 * n], &sprites[2 * n + 1]}; }
};

struct BackgroundWorld {
    // Declared before the engine and so destroyed after it, which keeps the sprites alive as long
    // as the components that point to them.
    Pictures pictures;
    Engine engine;
    GameObject& cameraObject = GameObject::create("Main Camera");
    GameBackground& background = cameraObject.addComponent<GameBackground>();

    explicit BackgroundWorld(int level) {
        GameManager::restoreDefaults();
        // The level must be set after the defaults are restored and before the first frame, or the
        // background would choose for another level.
        GameManager::Instance().CurrentLevel = level;
        background.world1 = pictures.pair(0);
        background.world2 = pictures.pair(1);
        background.world3 = pictures.pair(2);
        background.world4 = pictures.pair(3);
        background.castle = pictures.pair(4);
        background.bonus1 = pictures.pair(5);
        background.bonus2 = pictures.pair(6);
        background.bonus3 = pictures.pair(7);
        engine.runFrame(1 / 60.0f);
    }
    ~BackgroundWorld() { GameManager::restoreDefaults(); }
    std::vector<const Sprite*> shown() const { return background.GetSprites(); }
};

struct LevelCase {
    int level;
    /// Index of the list shown (pairs as built above); -1 when the scene's pictures stay.
    int pictures;
};

class BackgroundByLevel : public testing::TestWithParam<LevelCase> {};

TEST_P(BackgroundByLevel, CastleEveryTenthLevelElseTheWorldOfTwentyLevels) {
    const LevelCase& c = GetParam();
    BackgroundWorld w(c.level);
    // The world leaves the scene's own pictures unset, so keeping them means two null pointers.
    std::vector<const Sprite*> expected =
        c.pictures < 0 ? std::vector<const Sprite*>{nullptr, nullptr} : w.pictures.pair(c.pictures);
    EXPECT_EQ(w.shown(), expected);
    EXPECT_EQ(w.background.normalBack1, expected[0]);
    EXPECT_EQ(w.background.normalBack2, expected[1]);
}

// A multiple of ten wins over the world: level 30 shows the castle, 31 the second world. Level 81
// lies past the four worlds of twenty levels, so nothing is chosen.
INSTANTIATE_TEST_SUITE_P(Table, BackgroundByLevel,
                         testing::Values(LevelCase{1, 0}, LevelCase{10, 4}, LevelCase{19, 0},
                                         LevelCase{20, 4}, LevelCase{21, 1}, LevelCase{30, 4},
                                         LevelCase{31, 1}, LevelCase{41, 2}, LevelCase{60, 4},
                                         LevelCase{61, 3}, LevelCase{79, 3}, LevelCase{80, 4},
                                         LevelCase{81, -1}));

} // namespace

TEST(GameBackground, ABonusAreaShowsItsPicturesAndLeavingItRestoresTheLevels) {
    struct Case {
        Enums::BonusLevelType type;
        int pictures;
    };
    for (Case c : {Case{Enums::BonusLevelType::Underground, 5}, Case{Enums::BonusLevelType::Clouds, 6},
                   Case{Enums::BonusLevelType::Water, 7}}) {
        BackgroundWorld w(31);
        w.background.setBonusBackground(c.type);
        EXPECT_EQ(w.shown(), w.pictures.pair(c.pictures));
        // The level's own picture stays recorded while the bonus pictures show, which is what lets
        // the reset bring it back.
        EXPECT_EQ(w.background.normalBack1, w.pictures.pair(1)[0]);
        w.background.resetBackground();
        EXPECT_EQ(w.shown(), w.pictures.pair(1));
    }
}

TEST(GameBackground, TheCheckpointTakesAndGivesBackTheShownPictures) {
    BackgroundWorld w(5);
    w.background.setBonusBackground(Enums::BonusLevelType::Water);
    std::vector<const Sprite*> snapshot = w.background.GetSprites();
    w.background.resetBackground();
    w.background.SetSprites(snapshot);
    EXPECT_EQ(w.shown(), w.pictures.pair(7));
    // Changing the caller's list after SetSprites must not reach the background either.
    snapshot[0] = nullptr;
    EXPECT_EQ(w.background.back1, w.pictures.pair(7)[0]) << "GetSprites hands out a new list";
}
