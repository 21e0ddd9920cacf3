#include "platform/tmx/TmxMapDump.hpp"

#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

const std::filesystem::path TILED = "/usr/bin/tiled";
constexpr int LEVELS = 80;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string levelName(int level) {
    char name[16];
    std::snprintf(name, sizeof name, "level%02d", level);
    return name;
}

/// The bot's run of a level from a map file: its result line.
std::string botResult(int level, const std::filesystem::path& map, const std::filesystem::path& prefs) {
    testsupport::ProcessResult run = testsupport::runProgram(
        "hopland", {"--headless", "--bot", "--level", std::to_string(level), "--frames", "20000", "--seed",
                    "1", "--map", map.string(), "--prefs", prefs.string()});
    const std::size_t at = run.out.find("result level=");
    return at == std::string::npos ? "no result: " + run.err
                                   : run.out.substr(at, run.out.find('\n', at) - at);
}

/// Each shipped level as Tiled's own command line exports it to JSON, next to its TMX file.
class ShippedLevelInJson : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Tiled's command line needs no display with Qt's offscreen platform.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        tmx = testsupport::sourceDir() / "assets" / "maps" / (levelName(GetParam()) + ".tmx");
        json = dir / (levelName(GetParam()) + ".tmj");
        testsupport::ProcessResult exported =
            testsupport::runCommand(TILED, {"--export-map", "json", tmx.string(), json.string()});
        ASSERT_EQ(exported.exitCode, 0) << "tiled --export-map json " << tmx << ": " << exported.err;
    }

    testsupport::TempDir dir;
    std::filesystem::path tmx, json;
};

TEST_P(ShippedLevelInJson, ReadsTheSameLayersObjectsAndProperties) {
    TmxLoadResult fromTmx = TmxMap::loadFile(tmx), fromJson = TmxMap::loadFile(json);
    ASSERT_TRUE(fromTmx) << fromTmx.error;
    ASSERT_TRUE(fromJson) << fromJson.error;
    EXPECT_EQ(tmxtest::TmxMapDump::of(*fromJson.map), tmxtest::TmxMapDump::of(*fromTmx.map));
}

TEST_P(ShippedLevelInJson, DrawsTheSamePixelsAndPlaysTheSame) {
    for (const auto& [map, png] : {std::pair{tmx, dir / "tmx.png"}, std::pair{json, dir / "json.png"}}) {
        testsupport::ProcessResult drawn =
            testsupport::runProgram("hopland-map", {"render", map.string(), png.string()});
        ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    }
    EXPECT_TRUE(fileText(dir / "tmx.png") == fileText(dir / "json.png")) << "the two pictures differ";
    const std::string played = botResult(GetParam(), tmx, dir / "tmx.db");
    EXPECT_NE(played.find(" outcome="), std::string::npos) << played;
    EXPECT_EQ(botResult(GetParam(), json, dir / "json.db"), played);
}

TEST_P(ShippedLevelInJson, RoundTripsThroughTiledAsTmxToAMapThatPlaysTheSame) {
    const std::filesystem::path again = dir / "again.tmx";
    testsupport::ProcessResult exported =
        testsupport::runCommand(TILED, {"--export-map", "tmx", tmx.string(), again.string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    TmxLoadResult fromTmx = TmxMap::loadFile(tmx), fromAgain = TmxMap::loadFile(again);
    ASSERT_TRUE(fromAgain) << fromAgain.error;
    EXPECT_EQ(tmxtest::TmxMapDump::of(*fromAgain.map), tmxtest::TmxMapDump::of(*fromTmx.map));
    EXPECT_EQ(botResult(GetParam(), again, dir / "again.db"), botResult(GetParam(), tmx, dir / "tmx.db"));
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelInJson, testing::Range(1, LEVELS + 1));

} // namespace
