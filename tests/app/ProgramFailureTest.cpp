#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

using testsupport::resultLine;
using testsupport::runProgram;

namespace {

// One temporary folder serves all the cases of a test, so paths built with path() stay valid for
// each run.
struct FailingRun {
    testsupport::TempDir dir;

    /// A short headless run of level 1 with `args` added last.
    testsupport::ProcessResult run(const std::vector<std::string>& args) {
        std::vector<std::string> all = {"--headless", "--level", "1",
                                        "--frames",   "5",       "--seed",
                                        "1",          "--prefs", (dir / "prefs.db").string()};
        // Being last, a case's options follow valid ones of the same name. With "--level 1" in the
        // base and "--level 999" added, the later value has to be the one reported.
        all.insert(all.end(), args.begin(), args.end());
        return runProgram("hopland", all);
    }
    std::string path(const std::string& name) const { return (dir / name).string(); }
};

// Counts matches that do not overlap, since the search goes on after the end of each match: "aa"
// is found twice in "aaaa". The part must not be empty, or the search would never move on.
int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
        ++count;
    return count;
}

} // namespace

TEST(ProgramFailure, AMistakeInTheOptionsIsTheOnlyMessageAndExitsTwo) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const Case cases[] = {
        {{"--level", "999"}, "--level needs a level number from 1 to 80, got '999'"},
        {{"--level", "0"}, "--level needs a level number from 1 to 80, got '0'"},
        {{"--level", "x"}, "--level needs a level number, got 'x'"},
        {{"--frames", "ten"}, "--frames needs a frame count, got 'ten'"},
        {{"--frames", "-1"}, "--frames needs a frame count of 0 or more"},
        {{"--seed", "-1"}, "--seed needs a seed, got '-1'"},
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--record"}, "--record needs a file"},
        {{"--map", "--bot"}, "--map needs a map file"},
        {{"--watch", "--headless"}, "--watch needs --map FILE (the map to reload when it is saved)"},
    };
    FailingRun runs;
    for (const auto& c : cases) {
        auto result = runs.run(c.args);
        EXPECT_EQ(result.exitCode, 2) << c.message;
        EXPECT_EQ(result.err, "hopland: " + c.message + "\n");
        EXPECT_EQ(result.out, "") << c.message;
    }
}

TEST(ProgramFailure, ARunThatFailsNamesTheFileOnceExitsOneAndKeepsItsResultLine) {
    FailingRun runs;
    // A plain file that a later case uses as if it were a folder in the path of its screenshot.
    testsupport::writeFile(runs.dir / "plain.txt", "not a folder");
    const std::string missing = runs.path("missing");
    const std::string folder = runs.dir.path().string();
    struct Case {
        std::vector<std::string> args;
        std::string message;
        bool played; ///< the level ran, so the result line is due
    };
    // The first seven cases fail on an output file, so the level is still played to its end and
    // reports it. In the others an input is unusable or no level is asked for, and no result line
    // may appear. On Linux /dev/full can be opened but every write to it fails for lack of space.
    const Case cases[] = {
        {{"--record", missing + "/run.txt"},
         "hopland: --record " + missing + "/run.txt: the folder " + missing + " does not exist",
         true},
        {{"--record", folder}, "hopland: --record " + folder + ": it is a folder", true},
        {{"--screenshot", missing + "/last.png"},
         "hopland: --screenshot " + missing + "/last.png: the folder " + missing + " does not exist",
         true},
        {{"--screenshot", folder}, "hopland: --screenshot " + folder + ": it is a folder", true},
        {{"--record", "/dev/full"},
         "/dev/full: the input track cannot be written (No space left on device)",
         true},
        {{"--screenshot", "/dev/full"}, "/dev/full: cannot be written (No space left on device)", true},
        {{"--screenshot", runs.path("plain.txt/last.png")},
         runs.path("plain.txt/last.png") + ": " + runs.path("plain.txt") + " is not a folder",
         true},
        {{"--map", missing + ".tmx"}, missing + ".tmx: map file not found", false},
        {{"--input", missing + ".txt"}, missing + ".txt: input track not found", false},
        {{"--check-maps", missing}, "error " + missing + ": no maps", false},
        {{"--dump-prefs", "--prefs", folder}, folder + " is not a usable store", false},
    };
    for (const auto& c : cases) {
        auto result = runs.run(c.args);
        EXPECT_EQ(result.exitCode, 1) << c.message;
        // Both streams are joined before counting, so a message that appears on each of them
        // counts as two and fails.
        EXPECT_EQ(occurrences(result.out + result.err, c.message), 1) << result.out << result.err;
        auto fields = resultLine(result.out);
        EXPECT_EQ(!fields.empty(), c.played) << c.message;
        if (c.played) {
            // The base command asks for five frames, so this shows that the failure did not cut
            // the run short.
            EXPECT_EQ(fields["frames"], "5") << c.message;
        }
    }
}
