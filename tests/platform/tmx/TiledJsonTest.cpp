#include "TmxMapDump.hpp"
#include "TmxTestMaps.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {

using tmxtest::TmxMapDump;

std::string dumpOf(const std::string& fixture) {
    auto map = tmxtest::fixture(fixture);
    return map ? TmxMapDump::of(*map) : std::string();
}

/// Pairs of fixtures that hold one map: the first as Tiled exports it in JSON, or naming JSON files.
class TiledJsonForm : public testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(TiledJsonForm, ReadsIntoTheSameModelAsTheXmlForm) {
    auto [json, xml] = GetParam();
    EXPECT_EQ(dumpOf(json), dumpOf(xml));
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, TiledJsonForm,
    testing::Values(std::pair{"encoding-csv.tmj", "encoding-csv.tmx"},
                    std::pair{"encoding-base64.tmj", "encoding-base64.tmx"},
                    std::pair{"encoding-zlib.tmj", "encoding-zlib.tmx"},
                    std::pair{"encoding-gzip.tmj", "encoding-gzip.tmx"},
                    std::pair{"encoding-zstd.tmj", "encoding-zstd.tmx"},
                    // Chunks of an infinite map; tile sets and templates kept as .tsx and .tx files. Tiled
                    // 1.8 drops what it does not know (classes) and pads chunks: both forms come from it.
                    std::pair{"infinite.tmj", "infinite-tiled.tmx"},
                    std::pair{"features.tmj", "features-tiled.tmx"},
                    // XML maps naming a JSON tile set, and a JSON template that names a JSON tile set.
                    std::pair{"names-tsj.tmx", "encoding-csv.tmx"},
                    std::pair{"names-tj.tmx", "features.tmx"}));

TEST(TiledJson, ABrokenOrWrongDocumentFailsNamingTheFileAndWhatIsWrong) {
    struct Case {
        std::string text;
        std::string error;
    };
    const std::string head = R"({"type":"map","width":2,"height":2,"tilewidth":2,"tileheight":2,)";
    const std::vector<Case> cases{
        {R"({"type":"map", "width":)", "inline.tmj: malformed JSON: "},
        {head + R"("layers":[{"type":"hexagons"}]})", "inline.tmj: a layer of unknown type 'hexagons'"},
        {head + R"("layers":{"type":"tilelayer"}})", "inline.tmj: \"layers\" is not a JSON list"},
        {head + R"("layers":[{"type":"objectgroup","objects":[{"polygon":[{"x":1}]}]}]})",
         "inline.tmj: a polygon point without x and y"},
        {R"({"type":"world"})",
         "inline.tmj: a JSON document of type 'world', not a map, tile set or template"},
        // The same checks as the XML form, without a line to name.
        {head + R"("layers":[{"type":"tilelayer","name":"g","width":-1,"height":2,"data":[]}]})",
         "inline.tmj: layer 'g' has an impossible size -1 x 2"},
        {head + R"("tilesets":[{"firstgid":1,"source":"missing.tsj"}]})",
         "inline.tmj: tile set file '" + (tmxtest::mapsDir() / "missing.tsj").string() + "' "},
        {head + R"("layers":[{"type":"tilelayer","name":"g","width":2,"height":2,"data":[1,0,0,9]}],)"
                R"("tilesets":[{"firstgid":1,"source":"tiles.tsj"}]})",
         "inline.tmj: layer 'g': gid 9 at cell (1, 1) "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TmxLoadResult result = TmxMap::parse(c.text, tmxtest::mapsDir() / "inline.tmj");
        EXPECT_FALSE(result);
        const std::string file = (tmxtest::mapsDir() / "inline.tmj").string();
        EXPECT_EQ(result.error.rfind(file + c.error.substr(std::string("inline.tmj").size()), 0), 0u)
            << result.error;
    }
}

TEST(TiledJson, ABrokenJsonTileSetNamedByAnXmlMapFailsInItsOwnFile) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "broken.tsj", R"({"type":"tileset", "tilewidth": [})");
    testsupport::writeFile(dir / "map.tmx", "<map width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">"
                                            "<tileset firstgid=\"1\" source=\"broken.tsj\"/></map>");
    TmxLoadResult result = TmxMap::loadFile(dir / "map.tmx");
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error.rfind((dir / "broken.tsj").string() + ": malformed JSON: ", 0), 0u)
        << result.error;
}

} // namespace
