#include "platform/render/SpriteAtlas.hpp"
#include "platform/tmx/TmxMap.hpp"

#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

using ::testing::HasSubstr;
using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

// The folders the art tool owns; everything in them is generated.
const std::vector<std::string> kArtFolders = {"sprites", "tilesets", "backgrounds"};
const std::vector<std::string> kPlaces = {"world1", "world2",      "world3", "world4",
                                          "castle", "underground", "water",  "clouds"};
/// The worlds' castles past the first have tile sets of their own and share the castle's backgrounds.
const std::vector<std::string> kCastleLooks = {"castle_desert", "castle_snow", "castle_volcano"};

// Holds the raw value from std::system, which on POSIX is a wait status rather than the exit code:
// a tool that exits with 1 gives 256. Compare it only with 0. The initial -1 counts as a failure
// as well.
struct ToolRun {
    int status = -1;
    std::string output;
};

// The arguments go into the shell command as they are, so callers put quotes around their own
// paths. logDir must already exist, because the shell opens the log there before Python starts. A
// second run in the same folder overwrites the log, but by then its text has been copied into the
// first result.
ToolRun runTool(const std::string& arguments, const fs::path& logDir) {
    const fs::path tool = testsupport::sourceDir() / "tools" / "art" / "make_art.py";
    const fs::path log = logDir / "tool.log";
    const std::string command =
        "python3 '" + tool.string() + "' " + arguments + " > '" + log.string() + "' 2>&1";
    ToolRun run;
    run.status = std::system(command.c_str());
    run.output = testsupport::readFile(log);
    return run;
}

fs::path committedAssets() {
    return testsupport::sourceDir() / "assets";
}

fs::path committedIcons() {
    return testsupport::sourceDir() / "web" / "icons";
}

std::set<std::string> filesIn(const fs::path& folder) {
    std::set<std::string> files;
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file()) files.insert(entry.path().filename().string());
    return files;
}

// Paths are made relative to the root and written with forward slashes, for example
// "tilesets/world1.tsx", so sets taken from two different roots can be compared directly. A folder
// that does not exist adds nothing; the comparison then shows its files as missing on that side.
std::set<std::string> filesUnder(const fs::path& root) {
    std::set<std::string> files;
    for (const std::string& folder : kArtFolders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file()) files.insert(fs::relative(entry.path(), root).generic_string());
    }
    return files;
}

// Gives what is in a but not in b, so the order of the arguments matters. std::set_difference
// needs sorted ranges, which std::set provides.
std::set<std::string> difference(const std::set<std::string>& a, const std::set<std::string>& b) {
    std::set<std::string> out;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(out, out.end()));
    return out;
}

// An empty set gives "", so a test can compare the result with "" and have a failure print the
// offending names.
std::string joined(const std::set<std::string>& names) {
    std::string text;
    for (const std::string& n : names)
        text += (text.empty() ? "" : " ") + n;
    return text;
}

// Width and height from a PNG's header.
std::pair<int, int> pngSize(const fs::path& path) {
    const std::string bytes = testsupport::readFile(path);
    // A PNG starts with an 8-byte signature that has "PNG" at bytes 1 to 3. The header chunk
    // follows, with the width at 16 and the height at 20, so 24 bytes are the least that can be
    // read. An unreadable file arrives as "" and gives {0, 0}, which callers treat as no picture.
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
    // PNG stores numbers with the highest byte first: 00 00 04 00 becomes 4 * 256 = 1024. The cast
    // to unsigned char matters, since a byte of 0x80 or more could otherwise be sign-extended and
    // overwrite the higher bits.
    auto word = [&](size_t at) {
        std::uint32_t v = 0;
        for (size_t i = 0; i < 4; ++i)
            v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
        return static_cast<int>(v);
    };
    return {word(16), word(20)};
}

// Keeps the parsed sprites beside an independent count of the content lines in the same file, so
// that an entry lost in parsing shows up as a difference between the two.
struct Atlas {
    fs::path file;
    std::vector<Sprite> sprites;
    size_t lines = 0;
};

std::vector<Atlas> committedAtlases() {
    std::vector<Atlas> atlases;
    for (const auto& entry : fs::directory_iterator(committedAssets() / "sprites")) {
        if (entry.path().extension() != ".atlas") continue;
        Atlas atlas{entry.path(), {}, 0};
        const std::string text = testsupport::readFile(entry.path());
        atlas.sprites =
            SpriteAtlas::parse(text, entry.path().stem().string() + ".png", entry.path().string());
        // Counts the lines that are neither empty nor start with '#'. The text "a", blank, "#b",
        // "c" counts 2. When the last line has no newline, end becomes the text's size and start
        // moves past it, which ends the loop.
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            if (end == std::string::npos) end = text.size();
            const std::string line = text.substr(start, end - start);
            if (!line.empty() && line[0] != '#') ++atlas.lines;
            start = end + 1;
        }
        atlases.push_back(std::move(atlas));
    }
    return atlases;
}

// The set merges equal names from different sheets, so it cannot reveal duplicates; the atlas test
// looks for those.
std::set<std::string> allSpriteNames() {
    std::set<std::string> names;
    for (const Atlas& atlas : committedAtlases())
        for (const Sprite& s : atlas.sprites)
            names.insert(s.name);
    return names;
}

// One run of the tool into a temp folder, shared by the tests that read its output.
class ArtToolRun : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<TempDir>();
        s_run = runTool("--out '" + (s_dir->path() / "assets").string() + "' --web-out '" +
                            (s_dir->path() / "icons").string() + "'",
                        s_dir->path());
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    static fs::path fresh() { return s_dir->path() / "assets"; }
    static fs::path freshIcons() { return s_dir->path() / "icons"; }

    static std::unique_ptr<TempDir> s_dir;
    static ToolRun s_run;
};

std::unique_ptr<TempDir> ArtToolRun::s_dir;
ToolRun ArtToolRun::s_run;

TEST_F(ArtToolRun, FreshRunGivesExactlyTheCommittedFilesByteForByte) {
    ASSERT_EQ(s_run.status, 0) << s_run.output;
    const std::set<std::string> made = filesUnder(fresh());
    const std::set<std::string> committed = filesUnder(committedAssets());
    // Two empty sets would pass the comparisons below, so a run that made nothing has to fail
    // here.
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(joined(difference(made, committed)), "") << "made but not committed: run tools/art/make_art.py";
    EXPECT_EQ(joined(difference(committed, made)), "") << "committed but no longer made: remove them";
    for (const std::string& rel : made) {
        // A file without a committed counterpart was already reported above; comparing it with ""
        // would only report it twice.
        if (!committed.count(rel)) continue;
        // EXPECT_TRUE on the comparison keeps the files' binary content out of the failure
        // message, where EXPECT_EQ would print both sides.
        EXPECT_TRUE(testsupport::readFile(fresh() / rel) == testsupport::readFile(committedAssets() / rel))
            << rel << " differs from a fresh run: run tools/art/make_art.py and commit assets/";
    }
}

TEST_F(ArtToolRun, AppIconsOfTheWebPageAreTheCommittedOnesAtTheirSizes) {
    ASSERT_EQ(s_run.status, 0) << s_run.output;
    const std::set<std::string> made = filesIn(freshIcons());
    EXPECT_EQ(joined(made), "icon-192.png icon-512.png icon-maskable-192.png icon-maskable-512.png");
    EXPECT_EQ(joined(filesIn(committedIcons())), joined(made))
        << "run tools/art/make_art.py and commit web/icons";
    for (const std::string& name : made) {
        EXPECT_TRUE(testsupport::readFile(freshIcons() / name) ==
                    testsupport::readFile(committedIcons() / name))
            << name << " differs from a fresh run: run tools/art/make_art.py and commit web/icons";
        const int size = name.find("512") != std::string::npos ? 512 : 192;
        EXPECT_EQ(pngSize(freshIcons() / name), std::make_pair(size, size)) << name;
    }
}

TEST(ArtTool, EveryAtlasLineParsesWithUniqueNamesInsideItsSheet) {
    const std::vector<Atlas> atlases = committedAtlases();
    // Guards the loop below: with no atlas files found, every check in it would pass without
    // having looked at anything.
    ASSERT_GE(atlases.size(), 8u);
    std::map<std::string, std::string> seen;
    for (const Atlas& atlas : atlases) {
        fs::path png = atlas.file;
        png.replace_extension(".png");
        const auto [w, h] = pngSize(png);
        // pngSize gives 0 for a missing or foreign file, so this also proves that each atlas has a
        // PNG of the same stem beside it.
        ASSERT_GT(w, 0) << png;
        EXPECT_LE(w, 2048) << png;
        // If 40 content lines yield 39 sprites, one was dropped by the parser.
        EXPECT_EQ(atlas.sprites.size(), atlas.lines) << atlas.file << ": a line did not parse";
        for (const Sprite& s : atlas.sprites) {
            // emplace leaves an existing entry alone and returns false, so on a duplicate seen
            // still holds the sheet that had the name first, and the message can name both. Names
            // must be unique across all sheets, not just within one.
            EXPECT_TRUE(seen.emplace(s.name, atlas.file.filename().string()).second)
                << s.name << " is in " << seen[s.name] << " and " << atlas.file.filename();
            // The right edge is exclusive: a sprite at x 224 with width 32 ends at 256 and still
            // fits a sheet 256 wide.
            EXPECT_LE(s.rect.x + s.rect.width, w) << s.name;
            EXPECT_LE(s.rect.y + s.rect.height, h) << s.name;
            EXPECT_TRUE(s.pivot.x >= 0 && s.pivot.x <= 1 && s.pivot.y >= 0 && s.pivot.y <= 1) << s.name;
        }
    }
}

// Collects names by pattern, then adds single ones, and looks each up in the committed sheets. Of
// most sequences only one frame is asked for, so a gap in the middle goes unnoticed; the hero's
// walk (0 to 4) and swim (0 to 2) are checked in full.
TEST(ArtTool, EveryPictureTheGameListsHasASprite) {
    std::vector<std::string> wanted;
    for (const std::string variant : {"big", "fire"}) {
        for (const std::string set : {"idle", "jump", "squat", "shot", "die"})
            wanted.push_back("hero_" + variant + "_" + set + "_0");
        for (int i = 0; i < 5; ++i)
            wanted.push_back("hero_" + variant + "_walk_" + std::to_string(i));
        for (int i = 0; i < 3; ++i)
            wanted.push_back("hero_" + variant + "_swim_" + std::to_string(i));
    }
    for (const std::string kind :
         {"worm", "snail", "turtle", "frog", "hedgehog", "crab", "cactus", "snowman", "spider", "bird",
          "vbird", "bee", "fireball", "saw", "ffish", "sea_bomb", "sea_fish", "ghost"})
        wanted.push_back("enemy_" + kind + "_walk_0");
    // Not the same list as above: snail and turtle have a shell picture instead, fireball, saw and
    // sea_bomb have no die picture here, and octopus appears only in this one because its other
    // pictures are named sink and jump.
    for (const std::string kind : {"worm", "frog", "hedgehog", "crab", "cactus", "snowman", "spider", "bird",
                                   "vbird", "bee", "ffish", "sea_fish", "octopus", "ghost"})
        wanted.push_back("enemy_" + kind + "_die");
    // Asks for the first walk frame and for die frame 2, so boss 3 needs "boss3_walk_0" and
    // "boss3_die_2".
    for (int boss = 1; boss <= 8; ++boss) {
        wanted.push_back("boss" + std::to_string(boss) + "_walk_0");
        wanted.push_back("boss" + std::to_string(boss) + "_die_2");
    }
    for (int look = 0; look < 4; ++look) {
        wanted.push_back("block_break_" + std::to_string(look));
        wanted.push_back("block_break_piece_" + std::to_string(look));
    }
    const std::vector<std::string> singles = {"enemy_snail_shell",
                                              "enemy_turtle_shell",
                                              "enemy_snowman_shot_0",
                                              "enemy_cannon_ball",
                                              "enemy_stone",
                                              "enemy_chain",
                                              "enemy_chain2",
                                              "enemy_fblock_fall",
                                              "enemy_fblock_landed",
                                              "enemy_octopus_sink",
                                              "enemy_octopus_jump",
                                              "enemy_spider_web",
                                              "boss2_jump_0",
                                              "block_bonus",
                                              "block_empty",
                                              "block_hidden",
                                              "block_crumble_3",
                                              "item_coin_0",
                                              "item_diamond_0",
                                              "item_star_0",
                                              "item_mushroom",
                                              "item_flower_0",
                                              "item_balloon",
                                              "item_bubble",
                                              "trampoline_3",
                                              "platform_horizontal",
                                              "platform_vertical",
                                              "platform_vertical_multiple",
                                              "platform_zigzag",
                                              "platform_ring",
                                              "platform_ring_arm",
                                              "platform_gravity",
                                              "platform_motor",
                                              "checkpoint_off",
                                              "checkpoint_on_0",
                                              "pipe_top",
                                              "pipe_body",
                                              "trap_spikes",
                                              "finish_pole",
                                              "finish_flag_3",
                                              "castle",
                                              "hero_shot_0",
                                              "ui_dpad_rest",
                                              "ui_dpad_left",
                                              "ui_dpad_right",
                                              "ui_dpad_down",
                                              "ui_button_a",
                                              "ui_button_a_pressed",
                                              "ui_button_b",
                                              "ui_button_b_pressed",
                                              "ui_pause",
                                              "ui_stars_1",
                                              "ui_stars_2",
                                              "ui_stars_3",
                                              "ui_star_on",
                                              "ui_star_off",
                                              "ui_level_locked",
                                              "ui_castle_mark",
                                              "ui_logo",
                                              "ui_panel",
                                              "ui_button",
                                              "ui_coin"};
    wanted.insert(wanted.end(), singles.begin(), singles.end());
    const std::set<std::string> names = allSpriteNames();
    for (const std::string& name : wanted)
        EXPECT_TRUE(names.count(name)) << name;
}

// Returns the first tile with that name, or null. The pointer leads into the set's own tile list,
// so it is valid only as long as the set is.
const TmxTile* tileNamed(const TmxTileset& set, const std::string& name) {
    for (const TmxTile& tile : set.tiles)
        if (tile.properties.string("name") == name) return &tile;
    return nullptr;
}

TEST(ArtTool, TileSetsLoadThroughTheMapReaderWithCollisionOnSolidTiles) {
    TempDir dir;
    std::vector<std::string> tileSets = kPlaces;
    tileSets.insert(tileSets.end(), kCastleLooks.begin(), kCastleLooks.end());
    for (const std::string& place : tileSets) {
        SCOPED_TRACE(place);
        const fs::path tsx = committedAssets() / "tilesets" / (place + ".tsx");
        const std::string map = R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.8" orientation="orthogonal" renderorder="right-down" width="1" height="1" tilewidth="32" tileheight="32" infinite="0" nextlayerid="2" nextobjectid="1">
 <tileset firstgid="1" source=")" +
                                tsx.string() + R"("/>
 <layer id="1" name="ground" width="1" height="1"><data encoding="csv">2</data></layer>
</map>
)";
        const TmxLoadResult loaded = TmxMap::parse(map, dir / "probe.tmx");
        ASSERT_TRUE(loaded) << loaded.error;
        ASSERT_EQ(loaded.map->tilesets().size(), 1u);
        const TmxTileset& set = *loaded.map->tilesets()[0].tileset;
        ASSERT_TRUE(set.image.has_value());
        EXPECT_EQ(set.image->width, 256);

        const TmxTile* top = tileNamed(set, "ground_top");
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(top->collision.size(), 1u);
        EXPECT_EQ(top->collision[0].shape, TmxShape::Rectangle);
        EXPECT_FLOAT_EQ(top->collision[0].width, 32);
        EXPECT_FLOAT_EQ(top->collision[0].height, 32);

        const TmxTile* slope = tileNamed(set, "slope_up");
        ASSERT_NE(slope, nullptr);
        ASSERT_EQ(slope->collision.size(), 1u);
        EXPECT_EQ(slope->collision[0].shape, TmxShape::Polygon);

        const TmxTile* bush = tileNamed(set, "deco_bush_mid");
        ASSERT_NE(bush, nullptr);
        EXPECT_TRUE(bush->collision.empty());

        const TmxTile* lava = tileNamed(set, "lava_top_0");
        ASSERT_NE(lava, nullptr);
        EXPECT_EQ(lava->animation.size(), 4u);
    }
}

TEST(ArtTool, BackgroundsCoverTheViewForEveryPlace) {
    const fs::path dir = committedAssets() / "backgrounds";
    for (const std::string& place : kPlaces)
        for (const std::string layer : {"_far", "_near"}) {
            // A missing file gives {0, 0} and fails both size checks, so no separate check for
            // existence is needed.
            const auto [w, h] = pngSize(dir / (place + layer + ".png"));
            EXPECT_EQ(w, 1024) << place << layer;
            EXPECT_EQ(h, 448) << place << layer;
        }
    for (int world = 1; world <= 4; ++world) {
        // Only the height is checked for the loading pictures and only the width for the menu
        // pictures; the other dimension is left open.
        EXPECT_EQ(pngSize(dir / ("loading_world" + std::to_string(world) + ".png")).second, 448);
        EXPECT_EQ(pngSize(dir / ("menu_world" + std::to_string(world) + ".png")).first, 800);
    }
}

TEST(ArtTool, BadArgumentsAndAFileAsOutputFolderFailWithAMessage) {
    TempDir dir;
    const ToolRun badScale = runTool("--scale 0", dir.path());
    EXPECT_NE(badScale.status, 0);
    EXPECT_THAT(badScale.output, HasSubstr("--scale"));

    // An ordinary file with this name stands where the output folder should go, so the tool cannot
    // create the folder. The message has to mention the path.
    testsupport::writeFile(dir / "not-a-folder", "x");
    const ToolRun fileOut = runTool("--out '" + (dir / "not-a-folder").string() + "'", dir.path());
    EXPECT_NE(fileOut.status, 0);
    EXPECT_THAT(fileOut.output, HasSubstr("not-a-folder"));
}

TEST(ArtTool, ContactSheetIsOnePngOfTheChosenSprites) {
    TempDir dir;
    const ToolRun run =
        runTool("--contact-sheet '" + (dir / "sheet.png").string() + "' --only hero_big", dir.path());
    ASSERT_EQ(run.status, 0) << run.output;
    // A width above 0 means that the file exists and has a readable PNG header; which sprites it
    // shows is not checked.
    EXPECT_GT(pngSize(dir / "sheet.png").first, 0);
}

} // namespace
