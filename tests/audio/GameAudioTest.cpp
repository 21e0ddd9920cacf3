#include "audio/GameAudio.hpp"
#include "audio/GameMusicManager.hpp"
#include "audio/SoundsManager.hpp"
#include "config/GameManager.hpp"

#include "platform/core/Assets.hpp"
#include "platform/audio/AudioClip.hpp"
#include "platform/audio/AudioSource.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/SceneManager.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

TEST(GameAudioClipFiles, AreTheClipNamesInSnakeCase) {
    struct Case {
        const char* clip;
        const char* file;
    };
    for (Case c : {Case{"coinClip", "audio/coin_clip.ogg"}, Case{"MainMusic", "audio/main_music.ogg"},
                   Case{"trampoline1Clip", "audio/trampoline1_clip.ogg"},
                   Case{"playerDecreaseLifeClip", "audio/player_decrease_life_clip.ogg"},
                   Case{"ButtonClick", "audio/button_click.ogg"}})
        EXPECT_EQ(GameAudio::clipFile(c.clip), c.file);
}

// The cases sit on the borders between worlds: level 20 still has the first theme and 21 the
// second. Numbers outside 1 to 80 fall back to the nearest world, so 0 gives the first theme and
// 99 the fourth.
TEST(GameAudioWorldThemes, EachWorldOfTwentyLevelsHasATheme) {
    struct Case {
        int level;
        const char* clip;
    };
    for (Case c : {Case{1, "MainMusic"}, Case{20, "MainMusic"}, Case{21, "World2Music"},
                   Case{40, "World2Music"}, Case{41, "World3Music"}, Case{61, "World4Music"},
                   Case{80, "World4Music"}, Case{0, "MainMusic"}, Case{99, "World4Music"}})
        EXPECT_EQ(GameAudio::worldTheme(c.level), c.clip) << "level " << c.level;
}

// The assets folder and the game state are shared by the whole process, so the fixture sets them
// for each test and puts them back afterwards.
class GameAudioLoading : public ::testing::Test {
protected:
    GameAudioLoading() {
        GameManager::restoreDefaults();
        Assets::setDirectory(testsupport::assetsDir());
        // This has to be in place before a test adds a manager; without an audio service the clips
        // stay missing, as the last test shows.
        engine.services().audio = std::make_unique<HeadlessAudio>();
    }
    ~GameAudioLoading() override {
        Assets::setDirectory({});
        GameManager::restoreDefaults();
    }
    Engine engine;
};

TEST_F(GameAudioLoading, EveryTrackAndEffectOfTheMusicManagerComesFromTheBuiltSounds) {
    GameMusicManager& manager = GameAudio::addMusicManager(GameObject::create("MusicManager"));
    const GameMusicManager::Clip* clips[] = {&manager.MainMusic,        &manager.CloudsMusic,
                                             &manager.UndergroundMusic, &manager.WaterMusic,
                                             &manager.CastleMusic,      &manager.BossMusic,
                                             &manager.StarMusic,        &manager.coinClip,
                                             &manager.enemyStompClip,   &manager.jumpNormalClip,
                                             &manager.jumpWaterClip,    &manager.hitBlockClip,
                                             &manager.destroyBlockClip, &manager.mushroomAppearClip,
                                             &manager.playerGrowupClip, &manager.playerDecreaseLifeClip,
                                             &manager.shotClip,         &manager.enemyDeadClip,
                                             &manager.enterPipeClip,    &manager.iceBlockClip,
                                             &manager.runningTimeClip,  &manager.trampoline1Clip,
                                             &manager.trampoline2Clip,  &manager.slidingEnemyBounceClip,
                                             &manager.baloonClip,       &manager.enemyStoneClip,
                                             &manager.explosionClip,    &manager.fallingBlockClip,
                                             &manager.flyingFishClip,   &manager.ghostClip,
                                             &manager.gameOverClip,     &manager.flagDownClip,
                                             &manager.levelClearClip,   &manager.highscoreClip};
    for (const GameMusicManager::Clip* clip : clips) {
        ASSERT_TRUE(*clip);
        EXPECT_GT((*clip)->length(), 0) << (*clip)->name();
    }
    EXPECT_EQ(manager.coinClip->name(), "coin_clip.ogg");
    EXPECT_NEAR(manager.StarMusic->length(), 10, 0.01) << "the star's protection lasts as long as its track";
    ASSERT_TRUE(manager.audioSource);
    EXPECT_TRUE(manager.audioSource->loop());
}

TEST_F(GameAudioLoading, TheMainTrackIsTheThemeOfTheLevelsWorld) {
    for (int world = 1; world <= 4; ++world) {
        GameManager::Instance().CurrentLevel = (world - 1) * 20 + 5;
        GameMusicManager& manager = GameAudio::addMusicManager(GameObject::create("MusicManager"));
        ASSERT_TRUE(manager.MainMusic) << "world " << world;
        EXPECT_EQ(manager.MainMusic->name(), world == 1 ? std::string("main_music.ogg")
                                                        : "world" + std::to_string(world) + "_music.ogg");
    }
}

// Loads the same scene twice, as a restart of a level does, and expects the second manager to hold
// the very clip of the first.
TEST_F(GameAudioLoading, EachClipIsReadOnceForTheWholeRun) {
    engine.scenes().registerScene("Level",
                                  [](Scene&) { GameAudio::addMusicManager(GameObject::create("Music")); });
    engine.scenes().loadScene("Level");
    engine.runFrames(1);
    // Kept as a copy, since the manager it comes from belongs to the scene that is about to be
    // replaced.
    GameMusicManager::Clip first = GameManager::Instance().MusicManager->MainMusic;
    engine.scenes().loadScene("Level");
    engine.runFrames(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(GameManager::Instance().MusicManager->MainMusic, first) << "a restart decodes nothing again";
}

TEST_F(GameAudioLoading, TheButtonClickPlaysFromItsStart) {
    SoundsManager& sounds = GameAudio::addSoundsManager(GameObject::create("Sounds"));
    ASSERT_TRUE(sounds.ButtonClick && sounds.ButtonClick->clip());
    EXPECT_EQ(sounds.ButtonClick->clip()->name(), "button_click.ogg");
    sounds.PlayButtonClick();
    EXPECT_TRUE(sounds.ButtonClick->isPlaying());
}

// No audio service is installed here. The manager still gets its audio source, and the play calls
// have to cope with clips that are not there.
TEST(GameAudioWithoutSound, LeavesEveryClipMissingAndPlaysNothing) {
    Engine engine;
    GameMusicManager& manager = GameAudio::addMusicManager(GameObject::create("MusicManager"));
    EXPECT_FALSE(manager.MainMusic);
    manager.PlayMainMusic();
    manager.PlayCoinSound();
    ASSERT_TRUE(manager.audioSource);
    EXPECT_FALSE(manager.audioSource->isPlaying());
}
