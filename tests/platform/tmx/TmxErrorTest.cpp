#include "TmxTestMaps.hpp"

#include "platform/tmx/TmxMap.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using tmxtest::csvLayer;
using tmxtest::mapText;

// The name under which tmxtest::parse reports a document given as text. Messages about the
// document itself begin with it.
std::string inlinePath() {
    return (tmxtest::mapsDir() / "inline.tmx").string();
}

// Full path of a file next to inline.tmx. A relative source in a document is resolved against that
// folder, and the message shows the resolved path, not the name as written.
std::string inFixtures(const std::string& name) {
    return (tmxtest::mapsDir() / name).string();
}

std::string base64Layer(const std::string& data, const std::string& compression = "") {
    std::string attribute = compression.empty() ? "" : " compression=\"" + compression + "\"";
    return " <layer id=\"1\" name=\"ground\" width=\"2\" height=\"2\">\n  <data encoding=\"base64\"" +
           attribute + ">" + data + "</data>\n </layer>\n";
}

// One document with the message it must cause. The label only goes into the failure output.
struct ErrorCase {
    const char* what;
    std::string document;
    /// Line and message after "inline.tmx:".
    std::string expected;
};

std::vector<ErrorCase> errorCases() {
    // A gid belongs to the tile set with the largest first gid not above it, and there is no
    // falling back to an earlier set. With first gids 1 and 3, gid 4 goes to 'collection' as tile
    // 4 - 3 = 1, which it lacks, although the earlier set has a tile 4 - 1 = 3. When two sets
    // share a first gid the later one wins, even if it is empty. Cells are named as column and
    // row, so the fourth value of a 2 x 2 layer is cell (1, 1). The odd byte count is 14 bytes,
    // three ids and two bytes over.
    return {
        {"malformed XML", mapText(" <layer id=\"1\" name=\"ground\">\n  <data></layer>\n"),
         "5: malformed XML: Start-end tags mismatch"},
        {"no map element", "<?xml version=\"1.0\"?>\n<tileset/>\n",
         "2: expected a <map> document, found <tileset>"},
        {"bad base64", mapText(base64Layer("AAAA$AAA")), "5: layer 'ground': data is not valid base64"},
        {"truncated base64", mapText(base64Layer("AAAAA")),
         "5: layer 'ground': data is not valid base64 (truncated)"},
        {"corrupt zlib", mapText(base64Layer("////////", "zlib")),
         "5: layer 'ground': zlib data is corrupt (incorrect header check)"},
        {"corrupt gzip", mapText(base64Layer("////////", "gzip")),
         "5: layer 'ground': gzip data is corrupt (incorrect header check)"},
        {"corrupt zstd", mapText(base64Layer("////////", "zstd")),
         "5: layer 'ground': zstd data is corrupt (Unknown frame descriptor)"},
        {"truncated zlib", mapText(base64Layer("eJxjZGBgYAJiZg", "zlib")),
         "5: layer 'ground': zlib data is corrupt (truncated)"},
        {"zlib with a wrong check value", mapText(base64Layer("eJxjZGBgYETCAAA4AAQ=", "zlib")),
         "5: layer 'ground': zlib data is corrupt (incorrect data check)"},
        {"unknown compression", mapText(base64Layer("AAAA", "lzma")),
         "5: layer 'ground': unknown compression 'lzma'"},
        {"unknown encoding",
         mapText(" <layer id=\"1\" name=\"ground\" width=\"2\" height=\"2\">\n  <data "
                 "encoding=\"hex\">00</data>\n "
                 "</layer>\n"),
         "5: layer 'ground': unknown encoding 'hex'"},
        {"short CSV", mapText(csvLayer("ground", "1,2,3")),
         "5: layer 'ground': data holds 3 tiles, expected 4 (2 x 2)"},
        {"long CSV", mapText(csvLayer("ground", "1,2,3,4,1")),
         "5: layer 'ground': data holds more than the 4 tiles of 2 x 2"},
        {"long base64", mapText(base64Layer("AQAAAAEAAAABAAAAAQAAAAEAAAA=")),
         "5: layer 'ground': data holds more than the 4 tiles of 2 x 2"},
        {"long zlib", mapText(base64Layer("eJxjZGBgYETDAABQAAY=", "zlib")),
         "5: layer 'ground': data holds more than the 4 tiles of 2 x 2"},
        {"long zstd", mapText(base64Layer("KLUv/QBYVQAAIAEAAAABACOOCA==", "zstd")),
         "5: layer 'ground': data holds more than the 4 tiles of 2 x 2"},
        {"short zlib", mapText(base64Layer("eJxjZGBgYIRiAAAkAAQ=", "zlib")),
         "5: layer 'ground': data holds 3 tiles, expected 4 (2 x 2)"},
        {"short zstd", mapText(base64Layer("KLUv/QBYYQAAAQAAAAEAAAABAAAA", "zstd")),
         "5: layer 'ground': data holds 3 tiles, expected 4 (2 x 2)"},
        {"odd byte count", mapText(base64Layer("AQAAAAEAAAABAAAAAQA=")),
         "5: layer 'ground': data holds 14 bytes, not a whole number of 4-byte tile ids"},
        {"CSV word", mapText(csvLayer("ground", "1,2,x,4")),
         "5: layer 'ground': CSV value 'x' is not a tile id"},
        {"gid beyond every tile set", mapText(csvLayer("ground", "1,2,3,9")),
         "5: layer 'ground': gid 9 at cell (1, 1) is beyond every tile set"},
        {"gid in the gap an overlapping tile set leaves",
         mapText(" <tileset firstgid=\"3\" source=\"collection.tsx\"/>\n" + csvLayer("ground", "1,2,3,4")),
         "6: layer 'ground': gid 4 at cell (1, 1) falls to tile set 'collection' (first gid 3), which has no "
         "tile 1"},
        {"gid of a tile set that an empty one repeats the first gid of",
         mapText(" <tileset firstgid=\"1\" name=\"none\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"0\" "
                 "columns=\"0\"/>\n" +
                 csvLayer("ground", "0,0,0,1")),
         "6: layer 'ground': gid 1 at cell (1, 1) falls to tile set 'none' (first gid 1), which has no tile "
         "0"},
        {"gid below every first gid",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"5\" source=\"tiles.tsx\"/>\n"
         " <layer name=\"ground\" width=\"1\" height=\"1\"><data encoding=\"csv\">2</data></layer>\n</map>\n",
         "3: layer 'ground': gid 2 at cell (0, 0) comes before every tile set"},
        {"object gid in the gap an overlapping tile set leaves",
         mapText(
             " <tileset firstgid=\"3\" source=\"collection.tsx\"/>\n <objectgroup id=\"2\" name=\"things\">\n"
             "  <object id=\"7\" gid=\"4\" x=\"0\" y=\"0\"/>\n </objectgroup>\n"),
         "6: object 7: gid 4 falls to tile set 'collection' (first gid 3), which has no tile 1"},
        {"object gid beyond every tile set",
         mapText(" <objectgroup id=\"2\" name=\"things\">\n  <object id=\"7\" gid=\"99\" x=\"0\" y=\"0\"/>\n "
                 "</objectgroup>\n"),
         "5: object 7: gid 99 is beyond every tile set"},
        {"missing tile set file",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" source=\"nope.tsx\"/>\n</map>\n",
         "2: tile set file '" + inFixtures("nope.tsx") + "' not found"},
        {"tile set file that is a folder",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" source=\"images\"/>\n</map>\n",
         "2: tile set file '" + inFixtures("images") + "' is a folder"},
        {"tile set file that is a device",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" source=\"/dev/zero\"/>\n</map>\n",
         "2: tile set file '/dev/zero' is a device"},
        {"tile set file that is a picture",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" source=\"tiles.png\"/>\n</map>\n",
         "2: tile set '" + inFixtures("tiles.png") +
             "' is not a tile set: it is not XML (No document element found)"},
        {"tile set file that is a map",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" source=\"features.tmx\"/>\n</map>\n",
         "2: tile set '" + inFixtures("features.tmx") + "' is not a tile set: its document is <map>"},
        {"template file that is a tile set",
         mapText(" <objectgroup id=\"2\" name=\"things\">\n  <object id=\"1\" template=\"tiles.tsx\" x=\"0\" "
                 "y=\"0\"/>\n </objectgroup>\n"),
         "5: template '" + inFixtures("tiles.tsx") + "' is not a template: its document is <tileset>"},
        {"missing template file",
         mapText(" <objectgroup id=\"2\" name=\"things\">\n  <object id=\"1\" template=\"nope.tx\" x=\"0\" "
                 "y=\"0\"/>\n "
                 "</objectgroup>\n"),
         "5: template file '" + inFixtures("nope.tx") + "' not found"},
        {"missing image file",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"1\" "
         "columns=\"1\">\n"
         "  <image source=\"nope.png\" width=\"2\" height=\"2\"/>\n </tileset>\n</map>\n",
         "3: image file '" + inFixtures("nope.png") + "' not found"},
        {"missing image layer file",
         mapText(
             " <imagelayer id=\"2\" name=\"sky\">\n  <image source=\"images/nope.png\"/>\n </imagelayer>\n"),
         "5: image file '" + inFixtures("images/nope.png") + "' not found"},
        {"old tile set whose image gives no size and is no PNG",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
         " <tileset firstgid=\"1\" name=\"old\" tilewidth=\"2\" tileheight=\"2\">\n"
         "  <image source=\"tiles.tsx\"/>\n </tileset>\n</map>\n",
         "3: tile set 'old' gives no tile count, and its image '" + inFixtures("tiles.tsx") +
             "' gives no size (nor is it a PNG to read it from)"},
        {"non-numeric attribute", mapText(csvLayer("ground", "1,2,3,4", 2, 2, " opacity=\"half\"")),
         "4: attribute opacity=\"half\" of <layer> is not a number"},
        {"non-integer attribute",
         mapText(" <layer id=\"1\" name=\"ground\" width=\"2.5\" height=\"2\">\n  <data "
                 "encoding=\"csv\">1,2,3,4</data>\n "
                 "</layer>\n"),
         "4: attribute width=\"2.5\" of <layer> is not a whole number"},
        {"bad colour", mapText("", 2, 2, " backgroundcolor=\"#12345\""),
         "2: attribute backgroundcolor=\"#12345\" of <map> is not a colour"},
        {"bad points",
         mapText(" <objectgroup id=\"2\" name=\"things\">\n  <object id=\"1\" x=\"0\" y=\"0\">\n   <polygon "
                 "points=\"0,0 4\"/>\n  </object>\n </objectgroup>\n"),
         "6: attribute points=\"0,0 4\" is not a list of x,y pairs"},
        {"isometric map",
         "<map orientation=\"isometric\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\"/>\n",
         "1: orientation 'isometric' is not supported; only orthogonal maps are"},
        {"no tile size",
         "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"0\" tileheight=\"2\"/>\n",
         "1: the map's tile width and height must be positive"},
        {"impossible layer size", mapText(csvLayer("ground", "", -1, 2)),
         "4: layer 'ground' has an impossible size -1 x 2"},
        {"layer with rows but no columns", mapText(csvLayer("ground", "", 0, 2)),
         "4: layer 'ground' has an impossible size 0 x 2"},
        {"layer with columns but no rows", mapText(csvLayer("ground", "", 2, 0)),
         "4: layer 'ground' has an impossible size 2 x 0"},
        {"layer without data", mapText(" <layer id=\"1\" name=\"ground\" width=\"2\" height=\"2\"/>\n"),
         "4: layer 'ground' has no <data>"},
    };
}

TEST(TmxErrors, EachProblemEndsTheLoadWithFileLineAndWhatIsWrong) {
    // Each case is parsed on its own, and EXPECT lets the rest of the table run after a mismatch.
    for (const ErrorCase& c : errorCases()) {
        TmxLoadResult result = tmxtest::parse(c.document);
        EXPECT_FALSE(result.map) << c.what;
        // The whole text is compared, so rewording a message, or moving a line in the mapText
        // helper, means changing the table as well. The libraries' own reasons in brackets, such
        // as "incorrect header check", are part of the match too.
        EXPECT_EQ(result.error, inlinePath() + ":" + c.expected) << c.what;
    }
}

TEST(TmxErrors, ProblemsInsideATileSetFileNameThatFile) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "broken.tsx", "<?xml version=\"1.0\"?>\n<tileset name=\"b\" tilewidth=\"2\" "
                                               "tileheight=\"2\">\n <tile id=\"one\"/>\n</tileset>\n");
    std::string map = mapText("");
    // Swaps the nine characters of "tiles.tsx" for a name in the temporary folder. The helper's
    // text must contain that name, or replace would be given a position past the end and throw.
    testsupport::writeFile(dir / "map.tmx", map.replace(map.find("tiles.tsx"), 9, "broken.tsx"));
    TmxLoadResult result = TmxMap::loadFile(dir / "map.tmx");
    EXPECT_FALSE(result.map);
    EXPECT_EQ(result.error,
              (dir / "broken.tsx").string() + ":3: attribute id=\"one\" of <tile> is not a whole number");
}

TEST(TmxErrors, ProblemsInsideATemplateFileNameThatFile) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "bad.tx", "<template>\n <object width=\"wide\"/>\n</template>\n");
    testsupport::writeFile(
        dir / "map.tmx",
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
        " <objectgroup name=\"o\">\n  <object id=\"1\" template=\"bad.tx\" x=\"0\" y=\"0\"/>\n"
        " </objectgroup>\n</map>\n");
    TmxLoadResult result = TmxMap::loadFile(dir / "map.tmx");
    EXPECT_FALSE(result.map);
    EXPECT_EQ(result.error,
              (dir / "bad.tx").string() + ":2: attribute width=\"wide\" of <object> is not a number");
}

TEST(TmxErrors, FilesThatNameEachOtherInACircleFail) {
    testsupport::TempDir dir;
    // The circle runs from the map to loop.tx, on to the tile set loop.tsx, and from an object
    // inside its tile 0 back to loop.tx. Each file is well formed by itself, so only keeping track
    // of the files being read can end the chain.
    testsupport::writeFile(dir / "loop.tx", "<template>\n <tileset firstgid=\"1\" source=\"loop.tsx\"/>\n"
                                            " <object width=\"2\" height=\"2\"/>\n</template>\n");
    testsupport::writeFile(
        dir / "loop.tsx",
        "<tileset name=\"l\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"1\" columns=\"0\">\n"
        " <tile id=\"0\">\n  <objectgroup>\n   <object id=\"1\" template=\"loop.tx\"/>\n"
        "  </objectgroup>\n </tile>\n</tileset>\n");
    testsupport::writeFile(
        dir / "map.tmx",
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
        " <objectgroup name=\"o\">\n  <object id=\"1\" template=\"loop.tx\" x=\"0\" y=\"0\"/>\n"
        " </objectgroup>\n</map>\n");
    TmxLoadResult result = TmxMap::loadFile(dir / "map.tmx");
    EXPECT_FALSE(result.map);
    EXPECT_EQ(result.error, (dir / "loop.tsx").string() + ":4: template '" + (dir / "loop.tx").string() +
                                "' refers back to itself");
}

TEST(TmxErrors, ChunksSpreadFarApartAreRefusedBeforeAnythingIsAllocated) {
    // The two single-cell chunks lie 4000000000 cells apart, so a box around them would be
    // 4000000001 cells wide. That is far over the limit of 16777216, which is 4096 x 4096, and
    // also more than a 32-bit integer holds, so a span worked out in 32 bits could wrap to a small
    // number and slip past the check.
    std::string chunks =
        " <layer id=\"1\" name=\"far\" width=\"2\" height=\"2\">\n  <data encoding=\"csv\">\n"
        "   <chunk x=\"-2000000000\" y=\"0\" width=\"1\" height=\"1\">1</chunk>\n"
        "   <chunk x=\"2000000000\" y=\"0\" width=\"1\" height=\"1\">1</chunk>\n  </data>\n </layer>\n";
    TmxLoadResult result = tmxtest::parse(mapText(chunks, 2, 2, " infinite=\"1\""));
    EXPECT_FALSE(result.map);
    EXPECT_EQ(result.error, inlinePath() + ":7: layer 'far': chunks spread over more than 16777216 cells");
}

TEST(TmxErrors, EveryTruncationOfARealMapFailsCleanlyOrReads) {
    // The fixtures cover a map with several kinds of content, one with chunks, and one with
    // compressed data, so cuts fall inside quite different structures.
    for (const char* name : {"features.tmx", "infinite.tmx", "encoding-zstd.tmx"}) {
        std::string text = testsupport::readFile(tmxtest::mapsDir() / name);
        ASSERT_FALSE(text.empty());
        // Steps of 7 characters keep the number of parses down while the cuts still fall at varied
        // places in tags, attributes and data. Length 0 is the empty document.
        for (std::size_t length = 0; length < text.size(); length += 7) {
            TmxLoadResult result = tmxtest::parse(text.substr(0, length));
            // The two sides must differ: either there is a map and no error, or an error and no
            // map. A cut that takes off only trailing white space may still load, so success is
            // allowed.
            EXPECT_NE(result.map == nullptr, result.error.empty()) << name << " cut at " << length;
            if (!result) {
                // Even a document broken off in the middle must yield a message that starts with
                // the file's name.
                EXPECT_EQ(result.error.rfind(inlinePath() + ":", 0), 0u) << result.error;
            }
        }
    }
}

TEST(TmxErrors, AMapThatIsNotARegularFileIsNamedAndNeverOpened) {
    testsupport::TempDir dir;
    // A named pipe with no writer. Opening it for reading in the usual way would block, so if the
    // loader opened it the test would hang rather than fail.
    ASSERT_EQ(::mkfifo((dir / "pipe.tmx").c_str(), 0600), 0);
    struct Case {
        std::filesystem::path path;
        std::string reason;
    };
    // Reading /dev/zero never reaches an end, so a device has to be told apart by its file type,
    // just like the pipe and the folder.
    for (const Case& c : {Case{dir / "absent.tmx", "not found"}, Case{dir.path(), "is a folder"},
                          Case{"/dev/zero", "is a device"}, Case{dir / "pipe.tmx", "is a named pipe"}}) {
        TmxLoadResult result = TmxMap::loadFile(c.path);
        EXPECT_FALSE(result.map) << c.path;
        // There is no line number here, because no document was read that could have one.
        EXPECT_EQ(result.error, c.path.string() + ": map file " + c.reason);
    }
}

TEST(TmxErrors, ATileSetFileThatIsANamedPipeIsRefusedWithoutWaitingForIt) {
    testsupport::TempDir dir;
    // The same blocking pipe, this time reached through a reference in the map, so the check on
    // the file type must cover tile set files as well as the map.
    ASSERT_EQ(::mkfifo((dir / "pipe.tsx").c_str(), 0600), 0);
    std::string map = mapText("");
    testsupport::writeFile(dir / "map.tmx", map.replace(map.find("tiles.tsx"), 9, "pipe.tsx"));
    EXPECT_EQ(TmxMap::loadFile(dir / "map.tmx").error, (dir / "map.tmx").string() + ":3: tile set file '" +
                                                           (dir / "pipe.tsx").string() + "' is a named pipe");
}

TEST(TmxErrors, AnEmptyOrBinaryDocumentFailsCleanly) {
    // The length of 10 is passed because the PNG signature here is followed by two zero bytes;
    // without it the string would stop at the first of them. The last text opens a tag 100000
    // times and closes none, which tests that the parser gives up with an error instead of running
    // out of stack.
    for (std::string text :
         {std::string(), std::string("\x89PNG\r\n\x1a\n\0\0", 10), std::string(100000, '<')}) {
        TmxLoadResult result = tmxtest::parse(text);
        EXPECT_FALSE(result.map);
        // Only the start is compared, since the reason differs between the three texts.
        EXPECT_EQ(result.error.rfind(inlinePath() + ":", 0), 0u) << result.error;
    }
}

TEST(TmxErrors, UnknownElementsAndAttributesAreSkipped) {
    // An unknown element with a child of its own comes before the layer, and the layer carries an
    // unknown attribute. Both must be passed over without an error, so that maps with additions
    // the loader does not know still load.
    TmxLoadResult result = tmxtest::parse(mapText(" <future thing=\"1\"><deeper/></future>\n" +
                                                  csvLayer("ground", "1,2,3,4", 2, 2, " shiny=\"yes\"")));
    EXPECT_TRUE(result.map) << result.error;
}

TEST(TmxErrors, AMapOfMoreObjectsThanAnyMapNeedsIsRefusedAtTheLayerThatPassesTheLimit) {
    auto layer = [](int id, std::size_t objects) {
        std::string text = " <objectgroup id=\"" + std::to_string(id) + "\" name=\"o\">\n";
        for (std::size_t i = 0; i < objects; ++i)
            text += "  <object x=\"1\" y=\"1\"/>\n";
        return text + " </objectgroup>\n";
    };
    const std::size_t half = TmxObjectLayer::MAX_MAP_OBJECTS / 2;
    EXPECT_TRUE(tmxtest::parse(mapText(layer(1, half) + layer(2, half))));
    TmxLoadResult result = tmxtest::parse(mapText(layer(1, half) + layer(2, half + 1)));
    EXPECT_FALSE(result.map);
    EXPECT_EQ(result.error, inlinePath() + ":" + std::to_string(half + 6) +
                                ": the map holds more than 50000 objects (50001 by this layer)");
}

} // namespace
