#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include "platform/core/Math.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <gtest/gtest.h>

#include <map>

using testsupport::resultLine;
using testsupport::runProgram;

namespace {

// The level-start banner holds the game for about three seconds; input goes in after it.
constexpr int AFTER_BANNER = 250;

// One store for one runner: a second play() or a dump with the same prefs sees what the first run
// saved, and a test that needs a fresh store makes a new runner.
struct GameRunner {
    testsupport::TempDir dir;
    std::string prefs = (dir / "prefs.db").string();

    // The fixed seed makes runs repeatable. A track is written to a file under the format's header
    // line; without one no --input is added, which leaves a caller free to pass its own.
    testsupport::ProcessResult play(std::vector<std::string> args, const std::string& track = "") {
        args.insert(args.end(), {"--headless", "--seed", "1", "--prefs", prefs});
        if (!track.empty()) {
            testsupport::writeFile(dir / "track.txt", "# hopland input v1\n" + track);
            args.insert(args.end(), {"--input", (dir / "track.txt").string()});
        }
        return runProgram("hopland", args);
    }
};

std::string pitMap() {
    return (testsupport::fixturesDir() / "maps" / "app_pit.tmx").string();
}

// Frames are counted from the start of the process and run on through restarts and scene changes:
// at(250, "down right") gives the line "250 down right".
std::string at(int frame, const std::string& event) {
    return std::to_string(frame) + " " + event + "\n";
}

/// Back in the menu of a fresh store, from `frame` on: OK on the cookies notice, then level 2's
/// button, the second of the first world's page, which the level selection shows.
std::string closeCookiesThenLevel2(int frame) {
    // Each button is held for two frames, with eight frames between the taps for the level
    // selection to take over. From frame 1020 the events fall at 1020, 1022, 1030 and 1032.
    return at(frame, "press 758 518 0") + at(frame + 2, "release 758 518 0") +
           at(frame + 10, "press 479 158 0") + at(frame + 12, "release 479 158 0");
}

} // namespace

// Sixty frames end well inside the banner, so the timer still has its full 400 and the outcome is
// "quit", the word for a run whose frames ran out in play.
TEST(GamePlay, ALevelRunEndsWithTheResultLine) {
    GameRunner run;
    auto result = run.play({"--level", "1", "--frames", "60"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["level"], "1");
    EXPECT_EQ(fields["outcome"], "quit");
    EXPECT_EQ(fields["lifes"], "1");
    EXPECT_EQ(fields["frames"], "60");
    EXPECT_EQ(fields["time"], "400") << "the timer waits for the banner";
}

TEST(GamePlay, TheKeyboardWalksAndJumpsTheHero) {
    GameRunner run;
    // Walking lasts the 50 frames from 250 to the end of the run. The jump starts ten frames later
    // and its key is not released, so the second run ends with the hero still in the air.
    const std::string walk = at(AFTER_BANNER, "down right");
    auto walked = resultLine(run.play({"--level", "1", "--frames", "300"}, walk).out);
    auto jumped = resultLine(
        run.play({"--level", "1", "--frames", "300"}, walk + at(AFTER_BANNER + 10, "down space")).out);
    EXPECT_GT(std::stof(walked["x"]), 10.0f);
    EXPECT_NEAR(std::stof(walked["y"]), -5.0f, 0.1f) << "walking keeps him on the ground";
    EXPECT_GT(std::stof(jumped["y"]), 0.0f) << "a held jump takes him well above the ground";
}

TEST(GamePlay, AKeyPressedAtFrameZeroCountsAsOnAnyOtherFrame) {
    GameRunner run;
    std::map<int, float> x;
    for (int frame : {0, 1}) {
        auto fields = resultLine(run.play({"--level", "1", "--frames", "400"}, at(frame, "down right")).out);
        x[frame] = std::stof(fields["x"]);
    }
    EXPECT_GT(x[0], 15.0f) << "the hero starts at 6 and walks once the banner is gone";
    EXPECT_EQ(x[0], x[1]) << "the walk starts after the banner whichever frame the key went down";
    // Recorded at frame 0 too: the track reads back to the run it was made from.
    const std::string recorded = (run.dir / "recorded.txt").string();
    ASSERT_EQ(run.play({"--level", "1", "--frames", "5", "--record", recorded}, at(0, "down right")).exitCode,
              0);
    EXPECT_NE(testsupport::readFile(recorded).find("\n0 down right\n"), std::string::npos)
        << testsupport::readFile(recorded);
}

TEST(GamePlay, TheOnScreenPadWalksTheHero) {
    GameRunner run;
    auto fields =
        resultLine(run.play({"--level", "1", "--frames", "320"},
                            at(AFTER_BANNER, "press 185 560 1") + at(AFTER_BANNER + 50, "release 185 560 1"))
                       .out);
    EXPECT_GT(std::stof(fields["x"]), 10.0f);
}

TEST(GamePlay, RunningIntoAPitOpensTheGameOverScreenAndForgetsThePowerState) {
    GameRunner run;
    auto result = run.play({"--map", pitMap(), "--frames", "600"},
                           at(AFTER_BANNER, "down right") + at(AFTER_BANNER, "down z"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["outcome"], "died");
    EXPECT_EQ(fields["lifes"], "0");
    EXPECT_LE(std::stof(fields["y"]), -14.0f);
    auto dump = runProgram("hopland", {"--dump-prefs", "--prefs", run.prefs});
    // The newline in the searched text matters: it makes the match require an empty value, where
    // "PLAYER_STATE=" alone would also match a saved state.
    EXPECT_NE(dump.out.find("PLAYER_STATE=\n"), std::string::npos) << dump.out;
}

TEST(GamePlay, RestartOnTheGameOverScreenStartsAFreshHero) {
    GameRunner run;
    // The same fall as in the test before, which had ended in death by frame 600, so the tap finds
    // the game-over screen open. Right and Z are still held after the restart, but the run ends 98
    // frames after the tap, while the new banner holds the hero at his start, x 3.00.
    const std::string track = at(AFTER_BANNER, "down right") + at(AFTER_BANNER, "down z") +
                              at(600, "press 527 405 0") + at(602, "release 527 405 0");
    auto fields = resultLine(run.play({"--map", pitMap(), "--frames", "700"}, track).out);
    EXPECT_EQ(fields["outcome"], "quit");
    EXPECT_EQ(fields["lifes"], "1");
    EXPECT_EQ(fields["x"], "3.00");
}

TEST(GamePlay, RecordedInputReplaysToTheSameResult) {
    GameRunner run;
    const std::string track = at(AFTER_BANNER, "down right") + at(AFTER_BANNER + 20, "down space") +
                              at(AFTER_BANNER + 40, "up space") + at(AFTER_BANNER + 60, "down z");
    const std::string recording = (run.dir / "recorded.txt").string();
    auto first = run.play({"--level", "1", "--frames", "400", "--record", recording}, track);
    auto replay = runProgram("hopland", {"--headless", "--seed", "1", "--prefs", run.prefs, "--level", "1",
                                         "--frames", "400", "--input", recording});
    EXPECT_EQ(resultLine(first.out), resultLine(replay.out));
    EXPECT_NE(testsupport::readFile(recording).find("down jump"), std::string::npos)
        << "keys are named by their action";
}

TEST(GamePlay, ALevelThatCannotBeBuiltEndsTheRunWithTheReason) {
    GameRunner run;
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const std::string gap = (testsupport::fixturesDir() / "maps" / "overlap-gap.tmx").string();
    const Case cases[] = {
        {{"--map", (run.dir / "missing.tmx").string()}, "missing.tmx"},
        {{"--map", "/dev/zero"}, "/dev/zero: map file is a device\n"},
        {{"--map", run.dir.path().string()}, run.dir.path().string() + ": map file is a folder\n"},
        {{"--map", gap}, gap + ":6: layer 'ground': gid 4 at cell (1, 0) falls to tile set"},
        {{"--input", run.dir.path().string()},
         "hopland: " + run.dir.path().string() + ": input track is a folder\n"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.end(), {"--frames", "30"});
        auto result = run.play(args);
        EXPECT_EQ(result.exitCode, 1) << c.reason;
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << result.err;
    }
}

TEST(GamePlay, CheckMapsPassesEveryShippedMapAndNamesABrokenOne) {
    auto shipped = runProgram("hopland", {"--check-maps"});
    EXPECT_EQ(shipped.exitCode, 0) << shipped.out;
    // Without this an empty output would pass, since it contains no "error " either.
    EXPECT_NE(shipped.out.find("ok "), std::string::npos);
    EXPECT_EQ(shipped.out.find("error "), std::string::npos) << shipped.out;

    testsupport::TempDir dir;
    // The tag breaks off before it is closed, so the file is not even well-formed XML.
    testsupport::writeFile(dir / "broken.tmx", "<map orientation=\"orthogonal\" width=\"3\"");
    auto broken = runProgram("hopland", {"--check-maps", dir.path().string()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.out.find("error " + (dir / "broken.tmx").string()), std::string::npos) << broken.out;
}

TEST(GamePlay, ASavedPowerStateCarriesIntoTheNextLevelOnly) {
    struct Case {
        const char* level;
        const char* lifes;
    };
    // The saved "3;1" means power 3 after level 1. It counts for level 1 itself and for level 2,
    // while level 3 starts with the plain power of 1.
    for (const Case c : {Case{"1", "3"}, Case{"2", "3"}, Case{"3", "1"}}) {
        GameRunner run;
        SqlitePreferences(run.prefs).setString("PLAYER_STATE", "3;1");
        auto fields = resultLine(run.play({"--level", c.level, "--frames", "30"}).out);
        EXPECT_EQ(fields["lifes"], c.lifes) << "level " << c.level;
    }
}

TEST(GamePlay, TheBotRunsThroughTheLongestLevel) {
    GameRunner run;
    auto fields = resultLine(run.play({"--level", "3", "--bot", "--frames", "1200"}).out);
    EXPECT_EQ(fields["lifes"], "1");
    EXPECT_GT(std::stof(fields["x"]), 150.0f) << "level 3 is 166 tiles wide";
}

TEST(GamePlay, ThePipeOfLevelTwoTakesTheHeroIntoTheWaterAreaWhereHeSwims) {
    // Walk to the pipe, hopping over the worm that comes towards him, jump onto the pipe, stop on its
    // top, squat twice in case the first is still in the air; then swim strokes in the water area.
    std::string track = at(AFTER_BANNER, "down right") + at(AFTER_BANNER + 95, "down space") +
                        at(AFTER_BANNER + 105, "up space") + at(AFTER_BANNER + 155, "down space") +
                        at(AFTER_BANNER + 165, "up space") + at(AFTER_BANNER + 186, "up right");
    // Squats at frames 470 and 490, each held for five frames.
    for (int squat : {AFTER_BANNER + 220, AFTER_BANNER + 240})
        track += at(squat, "down down") + at(squat + 5, "up down");
    // Four strokes, at frames 600, 630, 660 and 690. The run stops at 720, so the height is
    // measured soon after the last one, before he can sink far.
    for (int stroke = AFTER_BANNER + 350; stroke < AFTER_BANNER + 450; stroke += 30)
        track += at(stroke, "down space") + at(stroke + 5, "up space");
    GameRunner run;
    auto result = run.play({"--level", "2", "--frames", "720"}, track);
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["outcome"], "quit");
    EXPECT_GT(std::stof(fields["x"]), 110.0f) << "level 2's water area begins at x 110";
    EXPECT_GT(std::stof(fields["y"]), 0.0f) << "the strokes hold him well above the floor at -5";
}

TEST(GamePlay, RunningThroughTheCoinsToTheFlagFinishesTheLevelAndSavesTheResult) {
    GameRunner run;
    const std::string map = (testsupport::fixturesDir() / "maps" / "app_finish.tmx").string();
    auto result = run.play({"--level", "5", "--map", map, "--frames", "900"}, at(AFTER_BANNER, "down right"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["outcome"], "finished");
    // Five coins and the flag touched from the ground (500); the hero ends at the castle door.
    EXPECT_EQ(fields["score"], "750");
    EXPECT_EQ(fields["coins"], "5");
    EXPECT_EQ(fields["x"], "35.10");
    EXPECT_EQ(fields["y"], "-6.92");
    auto dump = runProgram("hopland", {"--dump-prefs", "--prefs", run.prefs});
    // 3.28 s of game time from the end of the start banner to the flag.
    EXPECT_EQ(dump.out,
              "# profile 1\nBEST_TIME5=3280\nCOINS=5\nMAX_UNLOCKED_LVL=6\nPLAYER_STATE=1;5\nPOINTS5=750\n"
              "STARS5=1\nUNLOCKED_LEVELS6=1\n");

    // The same finish as the second player keeps the first one's progress as it was.
    auto second = run.play({"--level", "5", "--map", map, "--frames", "900", "--profile", "2"},
                           at(AFTER_BANNER, "down right"));
    EXPECT_EQ(resultLine(second.out)["coins"], "5")
        << "the second player starts without the first one's coins";
    dump = runProgram("hopland", {"--dump-prefs", "--prefs", run.prefs});
    EXPECT_EQ(
        dump.out,
        "# profile 1\nBEST_TIME5=3280\nCOINS=5\nMAX_UNLOCKED_LVL=6\nPLAYER_STATE=1;5\nPOINTS5=750\n"
        "STARS5=1\nUNLOCKED_LEVELS6=1\n# profile 2\nP2_BEST_TIME5=3280\nP2_COINS=5\nP2_MAX_UNLOCKED_LVL=6\n"
        "P2_PLAYER_STATE=1;5\nP2_POINTS5=750\nP2_STARS5=1\nP2_UNLOCKED_LEVELS6=1\n");
}

TEST(GamePlay, TheLevelCompleteButtonsRestartGoOnOrLeaveForTheLevelSelection) {
    const std::string map = (testsupport::fixturesDir() / "maps" / "app_finish.tmx").string();
    struct Case {
        int x; ///< of the button under the level-complete screen, pressed once the count-up has ended
        std::string then;
        const char* level;
    };
    // From left to right on the screen the buttons lie at 484 for restart, 608 for the level
    // selection and 732 for the next level. The middle one needs more events, because the run has
    // to pass the cookies notice and pick a level before it has a hero again.
    const Case cases[] = {{484, "", "5"}, {732, "", "6"}, {608, closeCookiesThenLevel2(1020), "2"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        GameRunner run;
        // Starts with a space so that it can follow both "press" and "release", as in "press 484
        // 548 0".
        const std::string click = " " + std::to_string(c.x) + " 548 0";
        // Right is held to the end of the run here too. The 98 frames left after the click, or 68
        // after the tap on level 2, stay inside the new banner, so the hero has not moved from his
        // start.
        auto fields = resultLine(run.play({"--level", "5", "--map", map, "--frames", "1100"},
                                          at(AFTER_BANNER, "down right") + at(1000, "press" + click) +
                                              at(1002, "release" + click) + c.then)
                                     .out);
        EXPECT_EQ(fields["level"], c.level);
        EXPECT_EQ(fields["outcome"], "quit");
        EXPECT_EQ(fields["x"], "3.00") << "a fresh hero at the map's start";
    }
}

// Every level has its map: the level-complete screen's next button starts the one after (the bot
// finishes level 6, its sea on the way, by frame 4000).
TEST(GamePlay, TheNextButtonAfterAFinishedLevelStartsTheNextLevelOnItsMap) {
    GameRunner run;
    auto result = run.play({"--level", "6", "--bot", "--frames", "4070"},
                           at(4000, "press 732 548 0") + at(4002, "release 732 548 0"));
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err.find("has no map"), std::string::npos) << result.err;
    auto fields = resultLine(result.out);
    EXPECT_EQ(fields["level"], "7");
    EXPECT_EQ(fields["time"], "400") << "level 7 has just begun";
}

TEST(GamePlay, KeysOpenThePauseThenTheStoreAndBuyAStrawberryWhenTheSavedCoinsReachItsPrice) {
    // Escape pauses; the first arrow shows the focus on Resume and the second takes it to Store;
    // Space opens the store with the focus on the strawberry, Space buys it, Escape resumes.
    const std::string keys = at(AFTER_BANNER, "down escape") + at(AFTER_BANNER + 1, "up escape") +
                             at(AFTER_BANNER + 5, "down down") + at(AFTER_BANNER + 6, "up down") +
                             at(AFTER_BANNER + 8, "down down") + at(AFTER_BANNER + 9, "up down") +
                             at(AFTER_BANNER + 12, "down space") + at(AFTER_BANNER + 13, "up space") +
                             at(AFTER_BANNER + 16, "down space") + at(AFTER_BANNER + 17, "up space") +
                             at(AFTER_BANNER + 20, "down escape") + at(AFTER_BANNER + 21, "up escape");
    struct Case {
        int savedCoins;
        const char* lifes;
        const char* coinsAfter;
    };
    // The price is 200, so the first run pays with its last coin and the second is one coin short.
    // The same keys then buy nothing, and both the power and the coins stay as they were.
    for (Case c : {Case{200, "2", "0"}, Case{199, "1", "199"}}) {
        SCOPED_TRACE(c.savedCoins);
        GameRunner run;
        // The store object is a temporary that is gone at the end of the statement, so it is
        // closed before the program opens the same file.
        SqlitePreferences(run.prefs).setInt("COINS", c.savedCoins);
        auto result = run.play({"--level", "1", "--frames", std::to_string(AFTER_BANNER + 60)}, keys);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        auto fields = resultLine(result.out);
        EXPECT_EQ(fields["outcome"], "quit") << "the store closed and play went on";
        EXPECT_EQ(fields["lifes"], c.lifes);
        EXPECT_EQ(fields["coins"], c.coinsAfter);
        auto dump = runProgram("hopland", {"--dump-prefs", "--prefs", run.prefs});
        EXPECT_NE(dump.out.find(std::string("COINS=") + c.coinsAfter + "\n"), std::string::npos) << dump.out;
    }
}

TEST(GamePlay, EachBonusAreaTakesTheHeroInAndBringsHimBackOntoTheMainCourse) {
    // Squatting twice on a pipe in case the first comes before he stands still.
    auto squat = [](int frame) { return at(frame, "down down") + at(frame + 5, "up down"); };
    // Strike the balloon block from below, then jump up beside it into the waiting balloon; in the
    // clouds walk along the coins into the exit.
    const std::string balloon = at(AFTER_BANNER, "down right") + at(AFTER_BANNER + 18, "up right") +
                                at(AFTER_BANNER + 20, "down space") + at(AFTER_BANNER + 40, "up space") +
                                at(400, "down left") + at(408, "up left") + at(410, "down space") +
                                at(412, "down right") + at(427, "up right") + at(430, "up space") +
                                at(600, "down right") + at(720, "up right");
    struct Case {
        const char* map;
        std::string track;
        int frames;
        const char* coins; ///< collected in the area only
        Vec2 back;         ///< where the way back puts him on the main course
    };
    // On the two pipe maps the squat at frame 260 takes the hero down and the one at 430, when he
    // stands on the exit pipe, brings him back. The cloud map needs more frames because he must
    // first open the block and then walk the row of five coins to the exit.
    const Case cases[] = {
        {"app_underground.tmx", squat(AFTER_BANNER + 10) + squat(430), 720, "1", {25, -3}},
        {"app_water.tmx", squat(AFTER_BANNER + 10) + squat(430), 720, "1", {25, -3}},
        {"app_clouds.tmx", balloon, 760, "5", {20, -5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        GameRunner run;
        const std::string map = (testsupport::fixturesDir() / "maps" / c.map).string();
        auto result = run.play({"--map", map, "--frames", std::to_string(c.frames)}, c.track);
        ASSERT_EQ(result.exitCode, 0) << result.err;
        auto fields = resultLine(result.out);
        EXPECT_EQ(fields["outcome"], "quit");
        EXPECT_EQ(fields["lifes"], "1");
        EXPECT_EQ(fields["coins"], c.coins);
        // The place is compared with a small tolerance because he has to come to rest on the
        // ground or the pipe; the height gets more room than the column he is put in.
        EXPECT_NEAR(std::stof(fields["x"]), c.back.x, 0.01f);
        EXPECT_NEAR(std::stof(fields["y"]), c.back.y, 0.05f) << "standing there";
    }
}

TEST(GamePlay, ACheckpointInsideTheWaterAreaBringsTheHeroBackThereAfterADeath) {
    // Down the pipe onto the exit pipe, then left through the checkpoint into the spikes; restart on the
    // game-over screen.
    const std::string track = at(AFTER_BANNER + 10, "down down") + at(AFTER_BANNER + 15, "up down") +
                              at(430, "down left") + at(700, "press 527 405 0") +
                              at(702, "release 527 405 0");
    const std::string map = (testsupport::fixturesDir() / "maps" / "app_water.tmx").string();
    // Two runners with separate stores, so the checkpoint saved by the first run cannot help the
    // second. Both get the same track, but the first stops at frame 690, before the tap on restart
    // at 700, and so shows that the hero really died.
    GameRunner before, after;
    EXPECT_EQ(resultLine(before.play({"--map", map, "--frames", "690"}, track).out)["outcome"], "died");
    auto fields = resultLine(after.play({"--map", map, "--frames", "800"}, track).out);
    EXPECT_EQ(fields["outcome"], "quit");
    EXPECT_EQ(fields["lifes"], "1");
    EXPECT_EQ(fields["coins"], "1") << "the coin on his way down, saved at the checkpoint";
    // Left is still held after the restart, but the run ends 98 frames after the tap, before the
    // hero can leave the checkpoint.
    EXPECT_EQ(fields["x"], "48.50") << "the checkpoint in the water area";
    EXPECT_NEAR(std::stof(fields["y"]), -5, 0.05f);
}
