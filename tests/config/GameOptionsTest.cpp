#include "audio/SoundVolumes.hpp"
#include "config/GameOptions.hpp"
#include "support/MusicTestKit.hpp"
#include "support/TestPaths.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "platform/audio/HeadlessAudio.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

/// An engine with a real store in a temp folder, a device and the sound service; the log captured.
struct OptionsWorld {
    // Members are destroyed in reverse order, so the engine closes its store before the folder
    // holding the file goes away.
    testsupport::TempDir dir;
    Engine engine;
    std::vector<std::string> logLines;

    OptionsWorld() {
        GameManager::restoreDefaults();
        // The sink captures this world, so the destructor has to remove it before logLines is
        // destroyed.
        Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.services().audio = std::make_unique<HeadlessAudio>();
    }
    ~OptionsWorld() {
        Log::setSink({});
        SoundVolumes::setMusic(1);
        SoundVolumes::setEffects(1);
        GameManager::restoreDefaults();
    }
    Preferences& prefs() { return *engine.services().preferences; }
    // Looks for the key anywhere in a line, so the wording of the message may change freely.
    bool logged(const std::string& key) const {
        for (const std::string& line : logLines)
            if (line.find(key) != std::string::npos) return true;
        return false;
    }
};

} // namespace

TEST(GameOptions, AFreshStoreReadsFullVolumesAWindowAndTheControlsAutomatic) {
    OptionsWorld world;
    GameOptions options;
    EXPECT_EQ(options.musicVolume(), 100);
    EXPECT_EQ(options.effectsVolume(), 100);
    EXPECT_FALSE(options.fullScreen());
    EXPECT_EQ(options.onScreenControls(), OnScreenControls::Automatic);
    EXPECT_TRUE(world.prefs().entries().empty()) << "reading writes nothing";
}

TEST(GameOptions, TheEarlierSwitchsOffStaysNeverAndItsOnBecomesAutomatic) {
    OptionsWorld world;
    const std::pair<int, OnScreenControls> stored[] = {
        {0, OnScreenControls::Never}, {1, OnScreenControls::Automatic}, {2, OnScreenControls::Always}};
    for (auto [value, when] : stored) {
        world.prefs().setInt("ON_SCREEN_CONTROLS", value);
        EXPECT_EQ(GameOptions().onScreenControls(), when) << value;
    }
    EXPECT_FALSE(world.logged("ON_SCREEN_CONTROLS"));
}

TEST(GameOptions, SavedSettingsComeBackAtStartAndUnusableOnesReadAsTheDefaultsWithALogLine) {
    OptionsWorld world;
    world.prefs().setInt("MUSIC_VOLUME", 30);
    world.prefs().setString("EFFECTS_VOLUME", "loud");
    world.prefs().setInt("FULL_SCREEN", 1);
    world.prefs().setInt("ON_SCREEN_CONTROLS", 7);
    GameOptions options;
    EXPECT_EQ(options.musicVolume(), 30);
    EXPECT_EQ(options.effectsVolume(), 100);
    EXPECT_TRUE(world.logged("EFFECTS_VOLUME"));
    EXPECT_EQ(options.onScreenControls(), OnScreenControls::Automatic);
    EXPECT_TRUE(world.logged("ON_SCREEN_CONTROLS"));

    options.applySaved();
    EXPECT_FLOAT_EQ(SoundVolumes::music(), 0.3f);
    EXPECT_FLOAT_EQ(SoundVolumes::effects(), 1);
    EXPECT_TRUE(world.engine.services().device->fullScreen());

    // A level's music starts at the chosen share of its source's own volume.
    GameMusicManager& music = testsupport::makeMusicManager(0.8f);
    world.engine.runFrames(1);
    music.PlayMainMusic();
    EXPECT_FLOAT_EQ(testsupport::musicVolume(*world.engine.services().audio), 0.24f);
}

TEST(GameOptions, VolumesOutsideZeroToAHundredAreClampedBeforeTheyAreSaved) {
    OptionsWorld world;
    GameOptions options;
    options.setMusicVolume(150);
    options.setEffectsVolume(-20);
    // The fallback of -1 lies outside the valid range, so a value that was not saved cannot pass
    // for a clamped one.
    EXPECT_EQ(world.prefs().getInt("MUSIC_VOLUME", -1), 100);
    EXPECT_EQ(world.prefs().getInt("EFFECTS_VOLUME", -1), 0);
    // The setter changes the live volume at once, with no call to applySaved.
    EXPECT_FLOAT_EQ(SoundVolumes::effects(), 0);
}
