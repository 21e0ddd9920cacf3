#include "platform/tmx/TmxMapDump.hpp"

#include "support/GameProcess.hpp"
#include "support/TestPaths.hpp"

#include "level/MapLoader.hpp"
#include "level/MapRules.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

namespace {

const std::filesystem::path TILED = "/usr/bin/tiled";

std::filesystem::path kit() {
    return testsupport::sourceDir() / "assets" / "tiled";
}

std::filesystem::path sample() {
    return testsupport::sourceDir() / "docs" / "levels" / "sample.tmx";
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string botResult(const std::filesystem::path& map, const std::filesystem::path& prefs) {
    testsupport::ProcessResult run =
        testsupport::runProgram("hopland", {"--headless", "--bot", "--frames", "20000", "--seed", "1",
                                            "--map", map.string(), "--prefs", prefs.string()});
    const std::size_t at = run.out.find("result level=");
    return at == std::string::npos ? "no result: " + run.err
                                   : run.out.substr(at, run.out.find('\n', at) - at);
}

/// The values listed for one enum type of the project file, in its own text, sorted.
std::vector<std::string> enumValues(const std::string& project, std::string_view name) {
    const std::size_t type = project.find("\"name\": \"" + std::string(name) + "\"");
    const std::size_t open = project.find('[', type), close = project.find(']', open);
    std::vector<std::string> values;
    if (type == std::string::npos || open == std::string::npos) return values;
    std::string list = project.substr(open + 1, close - open - 1);
    for (std::size_t quote = list.find('"'); quote != std::string::npos; quote = list.find('"', quote + 1)) {
        const std::size_t end = list.find('"', quote + 1);
        values.push_back(list.substr(quote + 1, end - quote - 1));
        quote = end;
    }
    std::sort(values.begin(), values.end());
    return values;
}

std::vector<std::string> sorted(const std::vector<std::string_view>& known) {
    std::vector<std::string> values(known.begin(), known.end());
    std::sort(values.begin(), values.end());
    return values;
}

} // namespace

TEST(DesignerKit, TheProjectsDropDownsHoldExactlyTheValuesTheLoaderKnows) {
    const std::string project = fileText(testsupport::sourceDir() / "assets" / "hopland.tiled-project");
    EXPECT_EQ(enumValues(project, "EnemyKind"), sorted(MapLoader::enemyKinds()));
    EXPECT_EQ(enumValues(project, "Bonus"), sorted(MapLoader::bonuses()));
    EXPECT_EQ(enumValues(project, "BonusAreaRole"), sorted(MapLoader::bonusRoles()));
    EXPECT_EQ(enumValues(project, "BonusAreaKind"), sorted(MapLoader::bonusAreaKinds()));
}

TEST(DesignerKit, EveryTemplateLoadsOnItsLayerWithKnownValues) {
    testsupport::TempDir dir;
    std::string objects;
    int id = 1;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kit() / "templates")) {
        if (entry.path().extension() != ".tx") continue;
        // The template's class names its layer.
        const std::string text = fileText(entry.path());
        const std::size_t type = text.find("type=\"") + 6;
        const std::string layer = text.substr(type, text.find('"', type) - type);
        const std::string group = std::to_string(id++);
        const std::string object = std::to_string(id++);
        objects += "<objectgroup id=\"" + group + "\" name=\"" + layer + "\"><object id=\"" + object +
                   "\" template=\"" + entry.path().string() + "\" x=\"64\" y=\"384\"/></objectgroup>";
    }
    TmxLoadResult loaded = TmxMap::parse(
        "<map width=\"40\" height=\"14\" tilewidth=\"32\" tileheight=\"32\">" + objects + "</map>",
        dir / "templates.tmx");
    ASSERT_TRUE(loaded) << loaded.error;
    for (const std::string& problem : MapRules::check(*loaded.map)) {
        // Many of one kind on few layers may repeat a layer; every value must be known.
        EXPECT_EQ(problem.find("unknown"), std::string::npos) << problem;
        EXPECT_EQ(problem.find("not a layer"), std::string::npos) << problem;
    }
}

TEST(DesignerKit, TheSampleLevelKeepsTheRulesAndTheBotFinishesIt) {
    TmxLoadResult loaded = TmxMap::loadFile(sample());
    ASSERT_TRUE(loaded) << loaded.error;
    EXPECT_EQ(MapRules::check(*loaded.map), std::vector<std::string>{});
    testsupport::TempDir dir;
    EXPECT_NE(botResult(sample(), dir / "prefs.db").find("outcome=finished"), std::string::npos);
}

TEST(DesignerKit, TiledsCommandLineRoundTripsTheSampleToAMapThatPlaysTheSame) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    testsupport::TempDir dir;
    const std::string played = botResult(sample(), dir / "sample.db");
    for (const char* format : {"tmx", "json"}) {
        SCOPED_TRACE(format);
        const auto out = dir / (std::string("sample.") + (format == std::string("tmx") ? "tmx" : "tmj"));
        ASSERT_EQ(testsupport::runCommand(TILED, {"--export-map", format, sample().string(), out.string()})
                      .exitCode,
                  0);
        EXPECT_EQ(botResult(out, dir / (out.filename().string() + ".db")), played);
    }
}
