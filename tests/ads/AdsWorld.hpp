/*
 * Gives the ad tests a complete engine that needs neither a screen nor an ad network. A test steps
 * it with run(), steers and inspects the advertising through ads(), and reads the result from the
 * preference store or the captured log. Static game state is reset before the services are
 * installed.
 */
#pragma once

#include "ads/AdMobObjectSingleton.hpp"
#include "ads/AdsSettings.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "platform/ads/ScriptedAdvertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/device/HeadlessDevice.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "screens/ScriptedInput.hpp"
#include "support/CapturedLog.hpp"
#include "support/FrameSteps.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>

/// An engine with scripted advertising, a headless device, a real preference store in a temp folder
/// and scripted keys; the game state and the house-ad record start fresh.
class AdsWorld : public ::testing::Test {
protected:
    AdsWorld() {
        GameManager::restoreDefaults();
        AdMobObjectSingleton::restoreDefaults();
        engine.services().advertising = std::make_unique<ScriptedAdvertising>();
        engine.services().device = std::make_unique<HeadlessDevice>();
        engine.services().preferences = std::make_unique<SqlitePreferences>(dir / "prefs.db");
        engine.setFrontEnd(&input);
    }
    ~AdsWorld() override { GameManager::restoreDefaults(); }

    // The cast holds because the constructor installs a ScriptedAdvertising; a derived fixture
    // that puts in another kind must not call this.
    ScriptedAdvertising& ads() { return static_cast<ScriptedAdvertising&>(*engine.services().advertising); }
    void run(int frames = 1) { testsupport::runFrames(engine, frames); }
    int savedCoins() { return SavedProgress().coins(); }

    // Members are destroyed in reverse order, so the engine goes before the input it points to and
    // before the folder that holds its preference store.
    testsupport::TempDir dir;
    testsupport::CapturedLog log;
    ScriptedInput input;
    Engine engine;
    AdsSettings settings;
};
