#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

using testsupport::resultLine;
using testsupport::runProgram;

// The whole game slower: the bot, which steers by what it sees, still finishes the level it finished
// at full speed, with the timer slowed too.
TEST(Assists, AtSeventyPercentTheBotFinishesTheSameLevelAndTheTimerSlowsWithTheGame) {
    for (const char* level : {"1", "10"}) {
        testsupport::TempDir full;
        testsupport::TempDir slow;
        SqlitePreferences((slow / "prefs.db")).setInt("GAME_SPEED", 70);
        auto run = [&](const testsupport::TempDir& dir) {
            return resultLine(
                runProgram("hopland", {"--headless", "--seed", "1", "--bot", "--level", level, "--frames",
                                       "30000", "--prefs", (dir / "prefs.db").string()})
                    .out);
        };
        auto atFull = run(full);
        auto atSlow = run(slow);
        EXPECT_EQ(atFull["outcome"], "finished") << level;
        EXPECT_EQ(atSlow["outcome"], atFull["outcome"]) << level;
        EXPECT_EQ(atSlow["level"], atFull["level"]);
        EXPECT_NEAR(std::stoi(atSlow["time"]), std::stoi(atFull["time"]), 3) << "timer units, in game time";
    }
}
