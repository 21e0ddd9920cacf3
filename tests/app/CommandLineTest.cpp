#include "app/CommandLine.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The program's name goes in first, as the system would pass it. The insertion must come before
// the pointers are collected, because it can move the strings they point into; args is taken by
// value so that data() gives writable characters.
std::optional<CommandLine> parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "hopland");
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    return CommandLine::parse(static_cast<int>(argv.size()), argv.data(), error);
}

} // namespace

TEST(CommandLine, EveryOptionCombines) {
    std::string error;
    auto line =
        parse({"--level", "12", "--map", "m.tmx", "--headless", "--frames", "300", "--seed", "7", "--prefs",
               "p.db", "--input", "in.txt", "--record", "rec.txt", "--bot", "--screenshot", "s.png"},
              error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->level, 12);
    EXPECT_EQ(line->mapFile, "m.tmx");
    EXPECT_TRUE(line->headless);
    EXPECT_EQ(line->frames, 300);
    EXPECT_EQ(line->seed, 7u);
    EXPECT_EQ(line->prefsFile, "p.db");
    EXPECT_EQ(line->inputFile, "in.txt");
    EXPECT_EQ(line->recordFile, "rec.txt");
    EXPECT_TRUE(line->bot);
    EXPECT_EQ(line->screenshotFile, "s.png");
}

TEST(CommandLine, HouseAdsNamesTheServersQueryPage) {
    std::string error;
    auto line = parse({"--house-ads", "http://127.0.0.1:8080/Vantoria/default.php?", "--headless"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_EQ(line->houseAdsUrl, "http://127.0.0.1:8080/Vantoria/default.php?");
}

TEST(CommandLine, ShowFpsStartsWithTheFrameRateOverlayShown) {
    std::string error;
    auto line = parse({"--show-fps", "--level", "2"}, error);
    ASSERT_TRUE(line) << error;
    EXPECT_TRUE(line->showFps);
    EXPECT_FALSE(parse({"--level", "2"}, error)->showFps);
}

// The word after --check-maps is taken as the folder unless it is an option itself, so
// "--check-maps --headless" leaves the folder empty and still turns headless on.
TEST(CommandLine, CheckMapsTakesAnOptionalFolder) {
    std::string error;
    auto withDir = parse({"--check-maps", "maps", "--headless"}, error);
    ASSERT_TRUE(withDir);
    EXPECT_TRUE(withDir->checkMaps);
    EXPECT_EQ(withDir->checkMapsDir, "maps");
    EXPECT_TRUE(withDir->headless);
    auto withoutDir = parse({"--check-maps", "--headless"}, error);
    ASSERT_TRUE(withoutDir);
    EXPECT_EQ(withoutDir->checkMapsDir, "");
}

TEST(CommandLine, MistakesAreNamed) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    const Case cases[] = {
        {{"--level"}, "--level needs a level number"},
        {{"--level", "x"}, "--level needs a level number, got 'x'"},
        {{"--level", "0"}, "--level needs a level number from 1 to 80, got '0'"},
        {{"--level", "81"}, "--level needs a level number from 1 to 80, got '81'"},
        {{"--frames", "-3"}, "--frames needs a frame count"},
        {{"--seed", "1.5"}, "--seed needs a seed, got '1.5'"},
        {{"--map"}, "--map needs a map file"},
        {{"--record", "--headless"}, "--record needs a file"},
        {{"--screenshot", "s.png"}, "--screenshot needs --headless"},
        {{"--fly"}, "unknown option '--fly' (see --help)"},
        {{"--house-ads"}, "--house-ads needs a server address"},
        {{"--house-ads", "file:///etc/x?"}, "--house-ads needs an http or https address ending in ?"},
        {{"--house-ads", "http://ads.example.org/default.php"}, "--house-ads needs an http or https address"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(parse(c.args, error)) << c.args.front();
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
    }
}
