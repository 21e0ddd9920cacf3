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

/// Each shipped level as Tiled's own command line exports it to JSON (and, where a test asks, to TMX).
class ShippedLevelInJson : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        // Tiled's command line needs no display with Qt's offscreen platform.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        tmx = testsupport::sourceDir() / "assets" / "maps" / (levelName(GetParam()) + ".tmx");
        json = exportAs("json", levelName(GetParam()) + ".tmj");
    }

    /// The level as Tiled's command line writes it in `format`, in the test's folder.
    std::filesystem::path exportAs(const char* format, const std::string& name) {
        const std::filesystem::path out = dir / name;
        testsupport::ProcessResult exported =
            testsupport::runCommand(TILED, {"--export-map", format, tmx.string(), out.string()});
        EXPECT_EQ(exported.exitCode, 0)
            << "tiled --export-map " << format << " " << tmx << ": " << exported.err;
        return out;
    }

    testsupport::TempDir dir;
    std::filesystem::path tmx, json;
};

TEST_P(ShippedLevelInJson, ReadsTheSameLayersObjectsAndPropertiesAsDoesTiledsOwnTmx) {
    const std::filesystem::path again = exportAs("tmx", "again.tmx");
    TmxLoadResult fromTmx = TmxMap::loadFile(tmx), fromJson = TmxMap::loadFile(json),
                  fromAgain = TmxMap::loadFile(again);
    ASSERT_TRUE(fromTmx) << fromTmx.error;
    ASSERT_TRUE(fromJson) << fromJson.error;
    ASSERT_TRUE(fromAgain) << fromAgain.error;
    const std::string shipped = tmxtest::TmxMapDump::of(*fromTmx.map);
    EXPECT_EQ(tmxtest::TmxMapDump::of(*fromJson.map), shipped);
    EXPECT_EQ(tmxtest::TmxMapDump::of(*fromAgain.map), shipped);
}

TEST_P(ShippedLevelInJson, DrawsTheSamePixels) {
    for (const auto& [map, png] : {std::pair{tmx, dir / "tmx.png"}, std::pair{json, dir / "json.png"}}) {
        testsupport::ProcessResult drawn =
            testsupport::runProgram("hopland-map", {"render", map.string(), png.string()});
        ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    }
    EXPECT_TRUE(fileText(dir / "tmx.png") == fileText(dir / "json.png")) << "the two pictures differ";
}

TEST_P(ShippedLevelInJson, PlaysTheSameAsDoesTiledsOwnTmx) {
    const std::filesystem::path again = exportAs("tmx", "again.tmx");
    const std::string played = botResult(GetParam(), tmx, dir / "tmx.db");
    EXPECT_NE(played.find(" outcome="), std::string::npos) << played;
    EXPECT_EQ(botResult(GetParam(), json, dir / "json.db"), played);
    EXPECT_EQ(botResult(GetParam(), again, dir / "again.db"), played);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelInJson, testing::Range(1, LEVELS + 1));

} // namespace
