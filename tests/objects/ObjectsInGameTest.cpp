#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

// Level 2 opens with a coin block at x = 12.5 over the hero's path: walking right held through the
// level-start banner, then a jump, takes his head into it.
TEST(ObjectsInGame, AJumpIntoLevelTwosFirstCoinBlockPaysOneCoinAndFiftyPoints) {
    testsupport::TempDir dir;
    // The same walk with and without the jump: the map's own coins on the way count in both.
    auto play = [&](const std::string& name, const std::string& jump) {
        testsupport::writeFile(dir / name, "# hopland input v1\n200 down right\n240 up right\n" + jump);
        auto result = testsupport::runProgram(
            "hopland", {"--level", "2", "--frames", "320", "--headless", "--seed", "1", "--prefs",
                        (dir / (name + ".db")).string(), "--input", (dir / name).string()});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        return testsupport::resultLine(result.out);
    };
    auto walked = play("walk.txt", "");
    auto jumped = play("jump.txt", "241 down space\n258 up space\n");
    EXPECT_EQ(std::stoi(jumped["score"]) - std::stoi(walked["score"]), 50);
    EXPECT_EQ(std::stoi(jumped["coins"]) - std::stoi(walked["coins"]), 1);
}
