#pragma once

#include "config/SavedProgress.hpp"
#include "platform/core/Log.hpp"
#include "platform/prefs/SqlitePreferences.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

/// A real store in a temp folder, with the debug log captured.
class SavedProgressTest : public ::testing::Test {
protected:
    SavedProgressTest() : store(std::make_unique<SqlitePreferences>(dir / "prefs.db")) {
        Log::setSink([this](std::string_view line) { logLines.emplace_back(line); });
    }
    ~SavedProgressTest() override { Log::setSink({}); }

    SavedProgress progress() { return SavedProgress(store.get()); }
    /// Closes the store and opens the same file again, as a restart of the game would.
    void reopenStore() {
        store.reset();
        store = std::make_unique<SqlitePreferences>(dir / "prefs.db");
    }
    bool logMentions(const std::string& key, const std::string& value) const {
        for (const std::string& line : logLines)
            if (line.find(key) != std::string::npos && line.find("\"" + value + "\"") != std::string::npos)
                return true;
        return false;
    }

    testsupport::TempDir dir;
    std::unique_ptr<SqlitePreferences> store;
    std::vector<std::string> logLines;
};
