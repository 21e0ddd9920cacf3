#pragma once

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"

#include "platform/core/Engine.hpp"
#include "platform/audio/HeadlessAudio.hpp"

#include "support/MusicTestKit.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A music manager with made-up clips on a headless sound service, which tells what plays.
class MusicFixture : public ::testing::Test {
protected:
    MusicFixture() {
        GameManager::restoreDefaults();
        engine.services().audio = std::make_unique<HeadlessAudio>();
    }
    ~MusicFixture() override { GameManager::restoreDefaults(); }

    /// The manager for the game state's current level, started.
    GameMusicManager& makeManager(float volume = 1) {
        GameMusicManager& manager = testsupport::makeMusicManager(volume);
        engine.runFrames(1);
        return manager;
    }
    std::string music() { return testsupport::playingMusic(audio()); }
    float musicVolume() { return testsupport::musicVolume(audio()); }
    std::vector<std::string> effects() { return testsupport::playingEffects(audio()); }
    void runSeconds(float seconds) { engine.runFrames(static_cast<int>(seconds * 60 + 0.5f)); }
    const Audio& audio() { return *engine.services().audio; }

    Engine engine;
};
