#include "platform/tmx/TmxLayer.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "platform/tmx/TmxTileset.hpp"

#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using testsupport::TempDir;

namespace {

namespace fs = std::filesystem;

constexpr int GROUND_ROW = 12;
constexpr int LEVELS = 80;
const char* const CASTLE_TILESETS[] = {"castle", "castle_desert", "castle_snow", "castle_volcano"};

fs::path levelsTool() {
    return testsupport::sourceDir() / "tools" / "levels";
}

// Pads to two digits: level 7 gives level07.tmx. This only builds the path, so a caller that
// allows absent levels has to test for the file itself.
fs::path shippedMap(int level) {
    char name[32];
    std::snprintf(name, sizeof name, "level%02d.tmx", level);
    return testsupport::sourceDir() / "assets" / "maps" / name;
}

// EXPECT is used because an ASSERT cannot stand in a function that returns a value. The failure is
// recorded here, but the caller goes on, so it must check the pointer before using the map.
std::shared_ptr<const TmxMap> load(const fs::path& path) {
    const TmxLoadResult loaded = TmxMap::loadFile(path);
    EXPECT_TRUE(loaded) << path << ": " << loaded.error;
    return loaded.map;
}

/// The composer's plan: level -> its course pieces, left to right.
std::map<int, std::vector<std::string>> plan() {
    std::map<int, std::vector<std::string>> levels;
    std::istringstream lines(testsupport::readFile(levelsTool() / "plan.txt"));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::size_t colon = line.find(':');
        std::istringstream words(line.substr(colon + 1, line.find('|') - colon - 1));
        std::vector<std::string>& pieces = levels[std::stoi(line)];
        for (std::string piece; words >> piece;)
            pieces.push_back(piece);
    }
    return levels;
}

/// Whether the cell at the ground's surface holds a tile of the ground layer.
bool groundAt(const TmxMap& map, int col) {
    // Only the first tile layer named "ground" is consulted. The kind has to be checked before the
    // cast, as an object layer could bear the same name. In TMX data the value 0 marks an empty
    // cell.
    for (const TmxLayer* layer : map.allLayers())
        if (layer->name == "ground" && layer->kind == TmxLayer::Kind::Tiles)
            return static_cast<const TmxTileLayer*>(layer)->gidAt(col, GROUND_ROW) != 0;
    // Without a ground layer every column counts as open, so the check that a piece ends on the
    // ground fails for such a map.
    return false;
}

/// The openings in the ground's surface between columns `first` and `last` (exclusive).
int gapsIn(const TmxMap& map, int first, int last) {
    // Counts the steps from ground to open, so an opening counts once however wide it is. With
    // columns 0 to 9 and openings at 3-4 and 7, the steps at columns 2 and 6 give 2. An opening
    // that starts at first has no ground before it and is not counted.
    int gaps = 0;
    for (int col = first; col < last; ++col)
        gaps += groundAt(map, col) && !groundAt(map, col + 1) && col + 1 < last ? 1 : 0;
    return gaps;
}

/// Every object of a layer, with its layer's name.
template <class Visit> void forEachObject(const TmxMap& map, Visit visit) {
    for (const TmxLayer* layer : map.allLayers())
        if (layer->kind == TmxLayer::Kind::Objects)
            for (const TmxObject& object : static_cast<const TmxObjectLayer*>(layer)->objects)
                visit(layer->name, object);
}

// Gives the bare name, "world1" for a path ending in world1.tsx. The map must have at least one
// tile set, since front() on an empty list is undefined.
std::string firstTileset(const TmxMap& map) {
    return fs::path(map.tilesets().front().tileset->sourcePath).stem().string();
}

} // namespace

// The maps are the tool's output: a fresh run gives the committed files.
TEST(LevelTool, ComposesExactlyTheCommittedMapsAndEachLoads) {
    TempDir dir;
    // The script is started from its own folder. Its log lands among the composed maps, so the
    // loop below has to filter by extension.
    const std::string command = "cd '" + levelsTool().string() + "' && python3 compose.py --out '" +
                                dir.path().string() + "' > '" + (dir / "log").string() + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::readFile(dir / "log");
    int composed = 0;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        if (entry.path().extension() != ".tmx") continue;
        ++composed;
        const fs::path shipped = testsupport::sourceDir() / "assets" / "maps" / entry.path().filename();
        SCOPED_TRACE(entry.path().filename().string());
        // A map that was composed but never committed reads as "" and so fails here too.
        EXPECT_EQ(testsupport::readFile(entry.path()), testsupport::readFile(shipped))
            << "run tools/levels/compose.py: the committed map is stale";
    }
    // Keeps the test from passing when the script succeeds but writes few maps or none.
    EXPECT_GE(composed, 60);
    for (int level = 1; level <= LEVELS; ++level)
        if (fs::exists(shippedMap(level))) load(shippedMap(level));
}

// Pieces and stretches start and end on the ground, so a level's ground opens only where one of them does.
TEST(LevelTool, PiecesJoinWithoutGapsInTheGroundUnlessAPieceHoldsOne) {
    std::map<std::string, int> piecesGaps;
    for (const auto& entry : fs::directory_iterator(levelsTool() / "pieces")) {
        const auto piece = load(entry.path());
        ASSERT_TRUE(piece);
        SCOPED_TRACE(entry.path().filename().string());
        EXPECT_TRUE(groundAt(*piece, 0) && groundAt(*piece, piece->width() - 1))
            << "a piece ends on the ground";
        EXPECT_EQ(firstTileset(*piece), "world1") << "pieces are drawn in the shared layout of world1";
        piecesGaps[entry.path().stem().string()] = gapsIn(*piece, 0, piece->width());
    }
    for (const auto& [level, pieces] : plan()) {
        // A castle has no flag; a hand-built course lengthened by stretches keeps its own pits.
        if (level % 10 == 0 || pieces.front().rfind("level", 0) == 0) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        const auto map = load(shippedMap(level));
        ASSERT_TRUE(map);
        int meant = 0;
        for (const std::string& piece : pieces) {
            // A stretch drawn from numbers ("kind:a:b"): a gap holds its one pit, the others none.
            if (piece.find(':') != std::string::npos) {
                meant += piece.rfind("gap:", 0) == 0 ? 1 : 0;
                continue;
            }
            ASSERT_TRUE(piecesGaps.count(piece)) << "no piece " << piece;
            meant += piecesGaps[piece];
        }
        float pole = 0;
        forEachObject(*map, [&](const std::string& layer, const TmxObject& object) {
            if (layer == "finish") pole = object.x / static_cast<float>(map->tileWidth());
        });
        ASSERT_GT(pole, 0) << "a course level has its flag pole";
        // The finish's floor lies below the view from two columns before the pole on.
        EXPECT_EQ(gapsIn(*map, 0, static_cast<int>(pole) - 2), meant);
    }
}

// A zig-zag platform climbs four legs of 4 units from where it starts; a big hero riding it, 2 units
// tall, keeps his head in the view (the map's rows from its top) at the top of its climb.
TEST(LevelTool, AZigZagsRiderStaysInThePicture) {
    constexpr float CLIMB = 16;
    constexpr float RIDER = 2;
    int zigZags = 0;
    for (int level = 1; level <= LEVELS; ++level) {
        if (!fs::exists(shippedMap(level))) continue;
        const auto map = load(shippedMap(level));
        ASSERT_TRUE(map);
        forEachObject(*map, [&](const std::string& layer, const TmxObject& object) {
            if (layer != "platform_zigzag") return;
            ++zigZags;
            const float startFromTop = object.y / static_cast<float>(map->tileHeight());
            EXPECT_GE(startFromTop - CLIMB - RIDER, 0) << "level " << level << ", object " << object.id;
        });
    }
    EXPECT_GT(zigZags, 0);
}

// Every tenth level is a castle with boss level / 10; the others end at a flag in their world's place.
TEST(LevelTool, CastlesHoldTheirBossAndTheOtherLevelsTheirWorldsTileSet) {
    for (int level = 1; level <= LEVELS; ++level) {
        if (!fs::exists(shippedMap(level))) continue;
        SCOPED_TRACE("level " + std::to_string(level));
        const auto map = load(shippedMap(level));
        ASSERT_TRUE(map);
        std::vector<std::string> bosses;
        int flags = 0;
        forEachObject(*map, [&](const std::string& layer, const TmxObject& object) {
            if (layer == "enemies" && object.property("1") == "skeleton")
                bosses.push_back(object.property("2"));
            flags += layer == "finish" ? 1 : 0;
        });
        if (level % 10 == 0) {
            EXPECT_EQ(bosses, std::vector<std::string>{std::to_string(level / 10)});
            EXPECT_EQ(flags, 0);
            EXPECT_EQ(firstTileset(*map), CASTLE_TILESETS[(level - 1) / 20])
                << "each world's castle, its own stone";
        } else {
            EXPECT_TRUE(bosses.empty());
            EXPECT_EQ(flags, 1);
            EXPECT_EQ(firstTileset(*map), "world" + std::to_string((level - 1) / 20 + 1));
        }
    }
}

// Between them the maps hold the whole vocabulary, each part in several levels, and a bonus area of
// every kind in every level past the first few but the castles.
TEST(LevelTool, TheShippedMapsHoldTheWholeVocabularyInSeveralLevels) {
    // Maps each part to the set of levels that hold it, so ten worms in one level still count as
    // one level.
    std::map<std::string, std::set<int>> levelsWith;
    for (int level = 1; level <= LEVELS; ++level) {
        if (!fs::exists(shippedMap(level))) continue;
        const auto map = load(shippedMap(level));
        ASSERT_TRUE(map);
        bool bonus = false;
        forEachObject(*map, [&](const std::string& layer, const TmxObject& object) {
            // The key is the layer's name, followed by the kind where one layer holds several:
            // "enemies worm" or "hidden_bonus_level water".
            std::string part = layer;
            if (layer == "enemies" || layer == "bonus_blocks") part += " " + object.property("1");
            if (layer == "hidden_bonus_level" && object.property("1") == "isHiddenBonus") {
                part += " " + object.property("2");
                bonus = true;
            }
            // rfind with position 0 tests for a prefix. The final comparison lets in the keys that
            // were extended above, so a hidden_bonus_level object without the isHiddenBonus mark
            // is not recorded.
            if (layer.rfind("platform_", 0) == 0 || layer == "destroyable_blocks" ||
                layer == "hidden_blocks" || layer == "stand_destroy_blocks" || layer == "trampoline" ||
                layer == "trap" || layer == "checkpoint" || part != layer)
                levelsWith[part].insert(level);
        });
        // Levels 1 to 6 and the castles may do without a bonus area; level 7 is the first that
        // must have one.
        if (level > 6 && level % 10 != 0) {
            EXPECT_TRUE(bonus) << "level " << level << " has a bonus area";
        }
    }
    // These strings must match the keys built above letter for letter, including spellings such as
    // "baloon" that come from the map data.
    const char* parts[] = {"enemies worm",
                           "enemies snail",
                           "enemies turtle",
                           "enemies frog",
                           "enemies hedgehog",
                           "enemies crab",
                           "enemies cactus",
                           "enemies snowman",
                           "enemies spider",
                           "enemies bird",
                           "enemies vbird",
                           "enemies bee",
                           "enemies chain",
                           "enemies chain2",
                           "enemies fireball",
                           "enemies saw",
                           "enemies ffish",
                           "enemies ghost",
                           "enemies fblock",
                           "enemies sea_fish",
                           "enemies sea_bomb",
                           "enemies octopus",
                           "bonus_blocks coin",
                           "bonus_blocks mush",
                           "bonus_blocks star",
                           "bonus_blocks diamond",
                           "bonus_blocks baloon",
                           "destroyable_blocks",
                           "hidden_blocks",
                           "stand_destroy_blocks",
                           "platform_horizontal",
                           "platform_vertical",
                           "platform_vertical_multiple",
                           "platform_zigzag",
                           "platform_gravity",
                           "platform_motor",
                           "platform_motor_big",
                           "trampoline",
                           "trap",
                           "checkpoint",
                           "hidden_bonus_level water",
                           "hidden_bonus_level under",
                           "hidden_bonus_level cloud"};
    // Looking up a part that no level holds creates an empty set, whose size 0 fails the check
    // with the part's name.
    for (const char* part : parts)
        EXPECT_GE(levelsWith[part].size(), 3u) << part;
}
