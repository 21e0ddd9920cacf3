#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testsupport::resultLine;

namespace {

/// A run that starts at the menu, with a fresh store and an input track.
testsupport::ProcessResult playFromTheMenu(const testsupport::TempDir& dir, int frames,
                                           const std::string& track) {
    testsupport::writeFile(dir / "track.txt", "# hopland input v1\n" + track);
    return testsupport::runProgram("hopland", {"--headless", "--seed", "1", "--frames",
                                               std::to_string(frames), "--prefs", (dir / "prefs.db").string(),
                                               "--input", (dir / "track.txt").string()});
}

/// A tap of the mouse at canvas units (x, y) from `frame`.
std::string tap(int frame, int x, int y) {
    const std::string at = " " + std::to_string(x) + " " + std::to_string(y) + " 0\n";
    return std::to_string(frame) + " press" + at + std::to_string(frame + 1) + " release" + at;
}

/// A key pressed at `frame` and let go in the next one.
std::string key(int frame, const char* name) {
    return std::to_string(frame) + " down " + name + "\n" + std::to_string(frame + 1) + " up " + name + "\n";
}

// Where the menu's controls are on the 1216 × 704 canvas.
constexpr int COOKIES_OK[] = {758, 518};
constexpr int PLAY[] = {608, 360};
constexpr int NEXT_WORLD[] = {1133, 352};
constexpr int PREV_WORLD[] = {84, 352};
constexpr int LEVEL_2[] = {479, 158};
constexpr int LEVEL_3[] = {608, 158};
// The level's pause button and the pause screen's menu button.
constexpr int PAUSE[] = {1156, 54};
constexpr int PAUSE_MENU[] = {738, 327};

} // namespace

TEST(MenuPlay, PointerPressesGoFromTheTitleThroughTheWorldsIntoALevelAndBackToTheLevelSelection) {
    testsupport::TempDir dir;
    const std::string track = tap(5, COOKIES_OK[0], COOKIES_OK[1]) + tap(15, PLAY[0], PLAY[1]) +
                              tap(25, NEXT_WORLD[0], NEXT_WORLD[1]) + tap(60, PREV_WORLD[0], PREV_WORLD[1]) +
                              tap(100, LEVEL_3[0], LEVEL_3[1]) + tap(400, PAUSE[0], PAUSE[1]) +
                              tap(420, PAUSE_MENU[0], PAUSE_MENU[1]);
    auto inLevel3 = resultLine(playFromTheMenu(dir, 380, track).out);
    EXPECT_EQ(inLevel3["level"], "3") << "the second slide brought the first world back";
    EXPECT_EQ(inLevel3["outcome"], "quit");

    // A fresh store, so that the cookies notice takes the first tap again.
    testsupport::TempDir again;
    auto result = playFromTheMenu(again, 480, track + tap(440, LEVEL_2[0], LEVEL_2[1]));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["level"], "2") << "the menu button led to the level selection, which started level 2";
    EXPECT_EQ(fields["time"], "400") << "level 2 has just begun";
}

TEST(MenuPlay, KeysMoveTheFocusPressButtonsAndGoBackUntilTheTitleQuits) {
    testsupport::TempDir dir;
    // Space closes the notice and presses play; the level selection opens with the focus on level 1,
    // and the arrow moves it to level 2. In the level, Escape pauses and two arrows go from resume past
    // restart to the menu button; back in the menu Escape goes to the title and from there ends the run.
    const std::string track = key(5, "space") + key(15, "space") + key(25, "right") + key(45, "space") +
                              key(320, "escape") + key(330, "right") + key(335, "right") + key(340, "space") +
                              key(350, "escape") + key(360, "escape");
    auto result = playFromTheMenu(dir, 1000, track);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["level"], "2");
    EXPECT_EQ(fields["outcome"], "quit");
    EXPECT_LT(std::stoi(fields["frames"]), 400) << "Escape on the title ended the run";
}
