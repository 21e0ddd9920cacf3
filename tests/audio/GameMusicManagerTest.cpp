/*
 * Drives a music manager with made-up clips through the fixture and asks the headless audio what
 * is playing. The manager keeps a saved clip, the track of the place the hero is in, apart from
 * the track being heard; the two differ while the star track plays. The other tests cover muting
 * and the short effects, which play beside the music. Time passes just through runSeconds, which
 * turns seconds into frames at 60 a second.
 */
#include "audio/MusicFixture.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using MusicManagerTracks = MusicFixture;

// Adding and starting the manager must not start a track; that takes one of the play calls.
TEST_F(MusicManagerTracks, RegistersInTheGameStateAndStaysSilentUntilTheLevelStarts) {
    GameMusicManager& manager = makeManager();
    EXPECT_EQ(GameManager::Instance().MusicManager, &manager);
    runSeconds(1);
    EXPECT_EQ(music(), "");
}

// Levels 9, 10 and 11 show that the castle track belongs to the tenth level alone and not to those
// around it.
TEST_F(MusicManagerTracks, EveryTenthLevelHasTheCastleTrackAsItsOwn) {
    struct Case {
        int level;
        const char* track;
    };
    for (Case c : {Case{1, "main"}, Case{9, "main"}, Case{10, "castle"}, Case{11, "main"}, Case{20, "castle"},
                   Case{80, "castle"}}) {
        // Set before the manager is made, so that it starts with this level as the current one.
        GameManager::Instance().CurrentLevel = c.level;
        GameMusicManager& manager = makeManager();
        // Another track plays first, so the check below proves that PlayMainClip really switched.
        manager.PlayUndergroundMusic();
        manager.PlayMainClip();
        EXPECT_EQ(music(), c.track) << "level " << c.level;
        // Removes the manager and its sound at once, so the next level's check hears one manager.
        destroyImmediate(&manager.gameObject());
    }
}

TEST_F(MusicManagerTracks, APlaceTrackSwitchesAndBecomesTheSavedClip) {
    GameMusicManager& manager = makeManager();
    using Play = void (GameMusicManager::*)();
    // Pairs each play method with the name of its made-up clip, which is expected both as the
    // music heard and as the saved clip.
    struct Case {
        Play play;
        const char* track;
    };
    for (Case c :
         {Case{&GameMusicManager::PlayMainMusic, "main"}, Case{&GameMusicManager::PlayCastleMusic, "castle"},
          Case{&GameMusicManager::PlayCloudsMusic, "clouds"},
          Case{&GameMusicManager::PlayUndergroundMusic, "underground"},
          Case{&GameMusicManager::PlayWaterMusic, "water"}, Case{&GameMusicManager::PlayBossMusic, "boss"}}) {
        (manager.*c.play)();
        EXPECT_EQ(music(), c.track);
        EXPECT_EQ(manager.GetAudioClip()->name(), c.track);
    }
}

// The saved clip goes from water to the level's own track to clouds while the star is heard, and
// the last change is the one that counts.
TEST_F(MusicManagerTracks, WhileTheStarTrackPlaysAChangeOfPlaceOnlyUpdatesTheSavedClip) {
    GameMusicManager& manager = makeManager();
    manager.PlayMainMusic();
    manager.PlayStarMusic();
    EXPECT_EQ(music(), "star");
    manager.PlayWaterMusic();
    manager.PlayMainClip();
    manager.PlayCloudsMusic();
    EXPECT_EQ(music(), "star");
    EXPECT_EQ(manager.GetAudioClip()->name(), "clouds");
}

// These two calls are exceptions to the rule that the star track holds off other music. The star
// is started again in between, so each is tried against it.
TEST_F(MusicManagerTracks, BossTrackAndCheckpointClipSwitchEvenDuringTheStar) {
    GameMusicManager& manager = makeManager();
    manager.PlayStarMusic();
    manager.PlayBossMusic();
    EXPECT_EQ(music(), "boss");
    manager.PlayStarMusic();
    manager.PlayAudioClip(manager.UndergroundMusic);
    EXPECT_EQ(music(), "underground");
    EXPECT_EQ(manager.GetAudioClip(), manager.UndergroundMusic);
}

// Two calls are scheduled by name when the star track starts: one brings the saved clip back, the
// other ends the hero's protection.
TEST_F(MusicManagerTracks, TheStarEndIsScheduledAfterTheStarTrackLengthInGameTime) {
    GameMusicManager& manager = makeManager();
    manager.PlayStarMusic();
    EXPECT_TRUE(manager.isInvoking("PlaySavedClip"));
    EXPECT_TRUE(manager.isInvoking("DisablePlayerProtected"));
    Time::setTimeScale(0);
    // Longer than the whole star track, so a timer that ignored the time scale would have fired by
    // now.
    runSeconds(testsupport::MADE_UP_STAR_SECONDS + 1);
    EXPECT_TRUE(manager.isInvoking("PlaySavedClip")) << "a frozen game holds the star's end";
    Time::setTimeScale(1);
    // The full length has to pass again, as no game time went by while the scale was 0.
    runSeconds(testsupport::MADE_UP_STAR_SECONDS + 0.1f);
    EXPECT_FALSE(manager.isInvoking("PlaySavedClip"));
    EXPECT_FALSE(manager.isInvoking("DisablePlayerProtected"));
}

using MusicManagerMute = MusicFixture;

TEST_F(MusicManagerMute, MutingTwiceAndUnmutingOnceRestoresTheVolumeFromBeforeTheFirstMute) {
    GameMusicManager& manager = makeManager(0.8f);
    manager.PlayMainMusic();
    manager.MuteMusic(true);
    // If the second mute stored the current volume, it would store 0 and the music would stay
    // silent after unmuting.
    manager.MuteMusic(true);
    EXPECT_FLOAT_EQ(musicVolume(), 0);
    manager.MuteMusic(false);
    EXPECT_FLOAT_EQ(musicVolume(), 0.8f);
}

TEST_F(MusicManagerMute, AMutedTrackKeepsRunning) {
    GameMusicManager& manager = makeManager();
    manager.PlayMainMusic();
    manager.MuteMusic(true);
    runSeconds(2);
    EXPECT_EQ(music(), "main");
    manager.MuteMusic(false);
    EXPECT_EQ(music(), "main");
    EXPECT_FLOAT_EQ(musicVolume(), 1);
}

using MusicManagerEffects = MusicFixture;

// The second coin starts 0.1 seconds after the first and both are heard; 0.4 seconds later, both
// have run out.
TEST_F(MusicManagerEffects, EffectsOverlapAndEndWithTheirClip) {
    GameMusicManager& manager = makeManager();
    manager.PlayMainMusic();
    manager.PlayCoinSound();
    runSeconds(0.1f);
    manager.PlayCoinSound();
    EXPECT_THAT(effects(), ElementsAre("coin", "coin"));
    EXPECT_EQ(music(), "main") << "effects do not touch the music";
    runSeconds(0.4f);
    EXPECT_THAT(effects(), IsEmpty());
}

TEST_F(MusicManagerEffects, TheFlagDownSoundIsFollowedByTheLevelClearFanfareAfterItsLength) {
    GameMusicManager& manager = makeManager();
    manager.PlayFlagDownSound();
    EXPECT_THAT(effects(), ElementsAre("flag"));
    // Stops 0.1 seconds before the flag sound ends; the next 0.2 seconds lead to 0.1 past its end,
    // where the fanfare has taken its place.
    runSeconds(testsupport::MADE_UP_FLAG_SECONDS - 0.1f);
    EXPECT_THAT(effects(), ElementsAre("flag"));
    runSeconds(0.2f);
    EXPECT_THAT(effects(), ElementsAre("clear"));
}

// Covers a clip the manager was never given and a null clip passed in directly.
TEST_F(MusicManagerEffects, AMissingClipPlaysNothing) {
    GameMusicManager& manager = makeManager();
    manager.PlayGhostSound();
    manager.PlayClip(nullptr);
    EXPECT_THAT(effects(), IsEmpty());
}
