#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

using testsupport::resultLine;
using testsupport::runProgram;

namespace {

/// A bot run of `--level level` (on `map` when given) with its own preference store; `power` is the
/// power level the hero brings from the level before.
struct BossRun {
    testsupport::TempDir dir;
    std::string prefs = (dir / "prefs.db").string();

    std::map<std::string, std::string> play(int level, const std::string& map, int power) {
        SqlitePreferences(prefs).setString("PLAYER_STATE",
                                           std::to_string(power) + ";" + std::to_string(level - 1));
        std::vector<std::string> args{"--headless", "--bot", "--seed",  "1",
                                      "--prefs",    prefs,   "--level", std::to_string(level),
                                      "--frames",   "6000"};
        if (!map.empty()) args.insert(args.end(), {"--map", map});
        const testsupport::ProcessResult result = runProgram("hopland", args);
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return resultLine(result.out);
    }
    std::string dump() { return runProgram("hopland", {"--dump-prefs", "--prefs", prefs}).out; }
};

std::string hall(int boss) {
    return (testsupport::fixturesDir() / "maps" / ("boss" + std::to_string(boss) + ".tmx")).string();
}

} // namespace

// Each boss in a level or a test hall, beaten by the bot; the hall's level number picks the world,
// and some bosses are fought with the fire power carried over from the level before.
TEST(BossLevels, TheBotBeatsEveryBossAndTheNextWorldOpens) {
    struct Case {
        int level;
        int boss; ///< 0: the level's own map
        int power;
        /// The first level of the next world, 0 for the last boss.
        int nextWorld;
    };
    const Case cases[] = {{10, 0, 1, 21}, {20, 0, 1, 21}, {30, 3, 1, 41}, {40, 4, 3, 41},
                          {50, 5, 1, 61}, {60, 0, 1, 61}, {70, 7, 3, 81}, {80, 8, 3, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        BossRun run;
        auto fields = run.play(c.level, c.boss ? hall(c.boss) : "", c.power);
        EXPECT_EQ(fields["outcome"], "finished");
        EXPECT_GE(std::stoi(fields["score"]), 7000) << "the boss's points";
        EXPECT_NE(fields["lifes"], "0");
        const std::string dump = run.dump();
        if (c.nextWorld) {
            EXPECT_NE(dump.find("UNLOCKED_LEVELS" + std::to_string(c.nextWorld) + "=1\n"), std::string::npos)
                << dump;
        }
        EXPECT_EQ(dump.find("UNLOCKED_LEVELS" + std::to_string(c.level + 21)), std::string::npos) << dump;
    }
}
