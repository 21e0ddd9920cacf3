#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

// Level 2 opens with a coin block at x = 12.5 over the hero's path: walking right held through the
// level-start banner, then a jump, takes his head into it.
TEST(ObjectsInGame, AJumpIntoLevelTwosFirstCoinBlockPaysOneCoinAndFiftyPoints) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "track.txt", "# hopland input v1\n"
                                              "200 down right\n"
                                              "240 up right\n"
                                              "241 down space\n"
                                              "258 up space\n");
    auto result = testsupport::runProgram("hopland", {"--level", "2", "--frames", "320", "--headless",
                                                      "--seed", "1", "--prefs", (dir / "prefs.db").string(),
                                                      "--input", (dir / "track.txt").string()});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = testsupport::resultLine(result.out);
    EXPECT_EQ(fields["score"], "50");
    EXPECT_EQ(fields["coins"], "1");
}
