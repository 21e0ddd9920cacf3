/*
 * Checks the end of a level: the flag bonus, the hero's slide down the pole and walk to the
 * castle, the fade, the result screen with its count-up, and the progress saved. FinishWorld
 * extends the hero's world with the level screens, music and a finish, and heroAtPole() starts the
 * sequence by a real touch. The phases run one after another, so the tests add up their lengths.
 * Once the result screen stops game time, they wait in frames for the buttons.
 */
#include "PlayerWorld.hpp"

#include "config/SavedProgress.hpp"
#include "scenes/GameSceneUI.hpp"
#include "support/MusicTestKit.hpp"

#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Assets.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/ui/UIButton.hpp"
#include "platform/ui/UIImage.hpp"

#include <string>

using namespace playertest;

namespace {

constexpr float FLAG_X = 20;
/// Where the template hangs the flag on the pole: the finish stands at 0.8.
constexpr float FLAG_Y = 2.3f;
constexpr float SLIDE_SECONDS = 1.017f;
constexpr float WALK_SECONDS = 2;
constexpr float FADE_SECONDS = 1;
// Frames of tolerance, added once after the slide. The later waits are exact phase lengths, so the
// margin carries through to the end of the sequence.
constexpr float SLACK = 3 * FRAME;

/// The hero's world with the real level screens, the music manager and the finish from its template.
struct FinishWorld : PlayerWorld {
    // The order matters: the assets directory is set before the screens are built, and the audio
    // service is in place before the music manager. Level 3 is why the tests read the progress of
    // level 3 and expect level 4 to be unlocked.
    FinishWorld() {
        Assets::setDirectory(testsupport::assetsDir());
        engine.services().audio = std::make_unique<HeadlessAudio>();
        menus = &GameSceneUI::build();
        // Play runs at once: the level-start banner would freeze the game for its show.
        destroyImmediate(menus->GetReadyGUI);
        testsupport::makeMusicManager();
        GameManager::Instance().CurrentLevel = 3;
        Templates::instantiate("levelFinishPrefab", {FLAG_X, 0.8f, 0});
        flatGround();
    }
    // The directory is shared static state, so it is cleared for the tests that follow.
    ~FinishWorld() { Assets::setDirectory({}); }

    /// The hero in the air beside the pole at height `y`, touching it in his first physics step.
    PlayerController& heroAtPole(float y) {
        // Half a unit left of the pole is near enough to touch it at once. The wait gives up after
        // 0.1 s and the hero is returned either way, so a caller that depends on the touch has to
        // check levelFinished.
        PlayerController& player = hero({FLAG_X - 0.5f, y, 0});
        runUntil([&] { return player.levelFinished; }, 0.1f);
        return player;
    }
    bool levelCompleteShown() const { return menus->LevelFinishGUI->activeInHierarchy(); }
    bool buttonsEnabled() const {
        return menus->levelCompleteNextLevelButton->getComponent<UIButton>()->interactable();
    }
    std::string label(GameObject* object) const { return object->getComponent<UIText>()->text(); }
    /// Runs until the count-up has enabled the buttons (the game stands still meanwhile).
    void runUntilButtons() {
        // Counted in frames because game time stands at scale 0. After 1200 frames it returns even
        // if the buttons are still disabled, so callers check buttonsEnabled() afterwards.
        for (int frame = 0; frame < 20 * 60 && !buttonsEnabled(); ++frame)
            frames(1);
    }

    GameMenusController* menus = nullptr;
};

} // namespace

TEST(PlayerFinish, TheFlagBonusGrowsWithTheHeightOnThePole) {
    // The pairs sit on both sides of each limit: a height exactly on a limit belongs to the lower
    // band, so 8.5 gives 2000 and 8.51 gives 2500. Bands are 1.5 high and 500 points apart, and
    // the lowest also takes negative heights.
    const std::pair<float, int> cases[] = {{12, 2500}, {8.51f, 2500}, {8.5f, 2000}, {7.01f, 2000},
                                           {7, 1500},  {5.51f, 1500}, {5.5f, 1000}, {4.01f, 1000},
                                           {4, 500},   {-3, 500}};
    for (auto [height, points] : cases)
        EXPECT_EQ(PlayerController::flagBonusForHeight(height), points) << "height " << height;
}

TEST(PlayerFinish, TheHeroSlidesWalksToTheCastleFadesAndTheScreenCountsUp) {
    FinishWorld world;
    // The 1500 points earned below are half of this, which is worth one star.
    GameManager::Instance().maxScore = 3000;
    PlayerController& player = world.heroAtPole(1);
    GameManager& game = GameManager::Instance();
    ASSERT_TRUE(player.levelFinished);
    // Height about 1 - 2.3 + 7 = 5.7 on the pole.
    EXPECT_EQ(game.score, 1500);
    GameObject* label = GameObject::find("FinishScoreText");
    EXPECT_EQ(label->getComponent<TextMesh>()->text(), "1500");
    // Read from the hero instead of taken as 1, because he may have fallen a little before the
    // touch; the label heights are measured from it.
    const float touchedAt = PlayerWorld::at(player).y;
    EXPECT_NEAR(touchedAt, 1, 0.05f);
    EXPECT_FLOAT_EQ(label->transform().position().y, touchedAt + 3);
    EXPECT_EQ(player.flagObject, GameObject::find("WavingFlag"));
    EXPECT_FALSE(player.coll->enabled());
    EXPECT_EQ(player.rigid->bodyType(), BodyType::Kinematic);
    EXPECT_FLOAT_EQ(PlayerWorld::at(player).x, FLAG_X - 0.75f) << "the small hero grips the pole close";
    EXPECT_TRUE(player.isProtected);

    // His collider is disabled by now, so the handler is called directly to show that the finish
    // itself refuses a second bonus.
    player.TriggerEnter2D(*player.flagObject->getComponent<BoxCollider2D>());
    EXPECT_EQ(game.score, 1500) << "a second touch of the flag gives nothing";
    world.seconds(SLIDE_SECONDS + SLACK);
    EXPECT_FLOAT_EQ(PlayerWorld::at(player).y, -6.92f);
    EXPECT_FLOAT_EQ(label->transform().position().y, touchedAt + 7);
    world.seconds(WALK_SECONDS);
    EXPECT_EQ(label->getComponent<TextMesh>()->tint(), Color::white().withAlpha(0))
        << "the bonus label faded";
    EXPECT_FLOAT_EQ(PlayerWorld::at(player).x, FLAG_X + 14.6f);
    EXPECT_FALSE(world.levelCompleteShown());
    world.seconds(FADE_SECONDS);
    EXPECT_TRUE(world.levelCompleteShown());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(world.buttonsEnabled()) << "the buttons wait for the count-up";
    EXPECT_FLOAT_EQ(player.flagObject->transform().position().y, FLAG_Y - 8.75f);

    SavedProgress saved;
    EXPECT_EQ(saved.bestScore(3), 1500);
    EXPECT_EQ(saved.stars(3), 1);
    EXPECT_EQ(saved.maxUnlockedLevel(), 4);
    EXPECT_TRUE(saved.isLevelUnlocked(4));
    EXPECT_EQ(saved.playerState(), (PlayerState{1, 3}));

    world.runUntilButtons();
    EXPECT_TRUE(world.buttonsEnabled());
    EXPECT_EQ(world.label(world.menus->ScoreLevelFinishText), "Score:\n1500");
    EXPECT_EQ(world.label(world.menus->HighscoreText), "NEW HIGHSCORE!!!");
    // The count-up changes the label's text but not the score itself.
    EXPECT_EQ(game.score, 1500);
}

TEST(PlayerFinish, TheEndOfTheStarLeavesTheFinishRunning) {
    FinishWorld world;
    PlayerController& player = world.heroAtPole(1);
    player.StartProtectedByStar(0);
    // Ends the star halfway through the 1.017 s slide, when stopping its effects could also stop
    // the finish. The full sequence length is then waited for, which leaves half a second to
    // spare.
    world.seconds(0.5f);
    player.DisableProtectedByStar();
    world.seconds(SLIDE_SECONDS + WALK_SECONDS + FADE_SECONDS);
    EXPECT_TRUE(world.levelCompleteShown());
}

struct CountUpCase {
    int stored;
    int storedStars;
    int score;
    int maxScore;
    const char* highScoreLine;
    int savedScore;
    int savedStars;
    bool secondStarLit;
    bool thirdStarLit;
};

TEST(PlayerFinish, TheCountUpEndsForAnyScoreAndAWorsePlayKeepsTheSavedStars) {
    // The score's share of the maximum decides the stars: 20 of 100 earns one, 700 of 1000 two, 39
    // of 50 (0.78) three. In the last row 900 of 1000 lights all three, yet the saved star stays
    // at 1 because 900 does not beat the stored 1000.
    const CountUpCase cases[] = {
        {0, 0, 20, 100, "NEW HIGHSCORE!!!", 20, 1, false, false},
        {0, 0, 39, 50, "NEW HIGHSCORE!!!", 39, 3, true, true},
        {0, 0, 700, 1000, "NEW HIGHSCORE!!!", 700, 2, true, false},
        {1000, 1, 900, 1000, "HIGHSCORE: 1000", 1000, 1, true, true},
    };
    for (const CountUpCase& c : cases) {
        SCOPED_TRACE(c.score);
        FinishWorld world;
        PlayerController& player = world.hero();
        SavedProgress saved;
        // A stored score of 0 writes no keys at all, which stands for a level not finished before.
        if (c.stored) {
            world.engine.services().preferences->setInt("POINTS3", c.stored);
            world.engine.services().preferences->setInt("STARS3", c.storedStars);
        }
        GameManager& game = GameManager::Instance();
        game.maxScore = c.maxScore;
        game.score = c.score;
        // Goes straight to the finish without touching the flag, so no bonus is added and the
        // label must show exactly the row's score.
        player.LevelFinished(false);
        world.runUntilButtons();
        ASSERT_TRUE(world.buttonsEnabled());
        EXPECT_EQ(world.label(world.menus->ScoreLevelFinishText), "Score:\n" + std::to_string(c.score));
        EXPECT_EQ(world.label(world.menus->HighscoreText), c.highScoreLine);
        EXPECT_EQ(saved.bestScore(3), c.savedScore);
        EXPECT_EQ(saved.stars(3), c.savedStars);
        const Sprite* won = SpriteAtlas::find("ui_star_on");
        auto lit = [&](int star) {
            return world.menus->LevelFinishStars[star]->getComponent<UIImage>()->sprite() == won;
        };
        EXPECT_EQ(lit(1), c.secondStarLit);
        EXPECT_EQ(lit(2), c.thirdStarLit);
    }
}
