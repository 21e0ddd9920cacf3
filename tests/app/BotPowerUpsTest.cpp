#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <string>

using testsupport::resultLine;
using testsupport::runProgram;

// A castle corridor with two mushroom blocks up to a wall: without a flag (a castle) the bot strikes both
// and takes the mushroom and the flower; the same corridor with a flag, a course, it runs past them.
TEST(BotPowerUps, TheBotArmsItselfInACastleAndOnlyThere) {
    struct Case {
        const char* map;
        const char* lifes; ///< the hero's power at the end
    };
    for (Case c : {Case{"bot_powerups.tmx", "3"}, Case{"bot_powerups_flag.tmx", "1"}}) {
        SCOPED_TRACE(c.map);
        testsupport::TempDir dir;
        const auto run = runProgram(
            "hopland", {"--headless", "--bot", "--seed", "1", "--prefs", (dir / "prefs.db").string(), "--map",
                        (testsupport::fixturesDir() / "maps" / c.map).string(), "--frames", "1500"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(resultLine(run.out)["lifes"], c.lifes);
    }
}
