#include "LevelWorld.hpp"

#include "support/GameProcess.hpp"

#include "level/MapRules.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <filesystem>
#include <limits>
#include <string>
#include <vector>

using leveltest::MapObject;
using leveltest::mapText;
using leveltest::ObjectLayer;

namespace {

// The ground fills rows 12 and 13 over the full 40 columns that problems() gives its maps, so by
// itself it leaves no gap. The hero stands in row 11, directly on top of it.
const ObjectLayer GROUND{"physics", {{0, 12, 40, 2}}};
const ObjectLayer HERO{"player", {{2, 11}}};

// Parses the layers as a map named rules.tmx, which is why the expected messages start with that
// name. If the text does not parse, the test is marked as failed and an empty list is returned, so
// the missing map is never dereferenced.
std::vector<std::string> problems(const std::vector<ObjectLayer>& layers) {
    TmxLoadResult loaded = TmxMap::parse(mapText(40, layers), "rules.tmx");
    EXPECT_TRUE(loaded) << loaded.error;
    return loaded ? MapRules::check(*loaded.map) : std::vector<std::string>{};
}

} // namespace

TEST(MapRules, ReportEachBrokenRuleOnALineNamingLayerAndObject) {
    // Object ids count on from the layers and objects before them: the ground box is 2, the hero 4,
    // so a case's own layer is 5 and its first object 6.
    struct Case {
        const char* what;
        std::vector<ObjectLayer> layers;
        std::string problem;
    };
    const std::vector<Case> cases{
        {"a layer the loader does not read",
         {GROUND, HERO, {"enemys", {{5, 12, 0, 0, "worm"}}}},
         "rules.tmx: layer 'enemys': not a layer of the level format; its objects are never placed (did you "
         "mean "
         "'enemies'?)"},
        {"no hero", {GROUND}, "rules.tmx: layer 'player': the level has no hero"},
        {"an empty hero layer", {GROUND, {"player", {}}}, "rules.tmx: layer 'player': the level has no hero"},
        {"a second hero",
         {GROUND, {"player", {{2, 11}, {4, 11}}}},
         "rules.tmx: layer 'player', object id 5: a second hero; only the first one is placed"},
        {"an unknown enemy kind",
         {GROUND, HERO, {"enemies", {{5, 12, 0, 0, "wurm"}}}},
         "rules.tmx: layer 'enemies', object id 6: unknown enemy kind 'wurm': did you mean 'worm'?"},
        {"a boss without its number",
         {GROUND, HERO, {"enemies", {{5, 12, 0, 0, "skeleton", "9"}}}},
         "rules.tmx: layer 'enemies', object id 6: boss number \"9\" is not one of 1 to 8"},
        {"an enemy in the ground",
         {GROUND, HERO, {"enemies", {{5, 13, 0, 0, "worm"}}}},
         "rules.tmx: layer 'enemies', object id 6: inside solid ground at cell (5, 12)"},
        {"a coin in the ground",
         {GROUND, HERO, {"coins", {{5.5f, 12.5f}}}},
         "rules.tmx: layer 'coins', object id 6: inside solid ground at cell (5, 12)"},
        {"an unknown bonus",
         {GROUND, HERO, {"bonus_blocks", {{5.5f, 8.5f, 0, 0, "coins"}}}},
         "rules.tmx: layer 'bonus_blocks', object id 6: unknown bonus in property \"1\": 'coins': did you "
         "mean "
         "'coin'?"},
        {"a look that is not a number",
         {GROUND, HERO, {"destroyable_blocks", {{5.5f, 8.5f, 0, 0, "brick"}}}},
         "rules.tmx: layer 'destroyable_blocks', object id 6: property \"1\" must be a decimal integer, not "
         "\"brick\""},
        {"a platform distance that is not a number",
         {GROUND, HERO, {"platform_horizontal", {{5.5f, 8.5f, 0, 0, "4 tiles"}}}},
         "rules.tmx: layer 'platform_horizontal', object id 6: property \"1\" must be a decimal integer, not "
         "\"4 tiles\""},
        {"a platform that goes nowhere",
         {GROUND, HERO, {"platform_horizontal", {{5.5f, 8.5f, 0, 0, "0"}}}},
         "rules.tmx: layer 'platform_horizontal', object id 6: a horizontal platform needs a positive "
         "distance, "
         "not 0"},
        {"a bonus-area door without its area",
         {GROUND, HERO, {"hidden_bonus_level", {{20, 12, 0, 0, "enter"}}}},
         "rules.tmx: layer 'hidden_bonus_level', object id 6: a bonus-area door ('enter') without its area: "
         "no "
         "object has the role 'isHiddenBonus'"},
        {"a bonus area without a door",
         {GROUND, HERO, {"hidden_bonus_level", {{30, 0, 0, 0, "isHiddenBonus", "under"}}}},
         "rules.tmx: layer 'hidden_bonus_level', object id 6: a bonus area without a door: no object has the "
         "role 'enter' or 'clouds_enter', so the hero never gets in"},
        {"a bonus area of no known kind",
         {GROUND,
          HERO,
          {"hidden_bonus_level", {{30, 0, 0, 0, "isHiddenBonus", "watr"}, {20, 12, 0, 0, "enter"}}}},
         "rules.tmx: layer 'hidden_bonus_level', object id 6: unknown bonus area kind 'watr': did you mean "
         "'water'?; the kinds are 'under', 'cloud', 'water'"},
        {"an unknown bonus-area role",
         {GROUND,
          HERO,
          {"hidden_bonus_level",
           {{30, 0, 0, 0, "isHiddenBonus", "under"}, {20, 12, 0, 0, "enter"}, {31, 3, 0, 0, "exitt"}}}},
         "rules.tmx: layer 'hidden_bonus_level', object id 8: unknown bonus-area role 'exitt': did you mean "
         "'exit'?"},
        {"a second layer of one name",
         {GROUND, HERO, {"coins", {{5.5f, 11.5f}}}, {"coins", {{6.5f, 11.5f}}}},
         "rules.tmx: layer 'coins': a second object layer of this name (layer id 7); the game reads only the "
         "first one (layer id 5), so this one's objects are never placed"},
        {"a checkpoint drawn inside the ground",
         {GROUND, HERO, {"checkpoint", {{5, 11, 1, 2}}}},
         "rules.tmx: layer 'checkpoint', object id 6: inside solid ground at cell (5, 12)"},
        {"a coin out of reach",
         {GROUND, HERO, {"coins", {{5.5f, 3.5f}}}},
         "rules.tmx: layer 'coins', object id 6: hanging where no jump reaches it: nothing to stand on "
         "within 7 "
         "tiles below it"},
        {"a gap no jump clears",
         {{"physics", {{0, 12, 10, 2}, {30, 12, 10, 2}}}, HERO},
         "rules.tmx: columns 10 to 29: a gap of 20 tiles with nothing to stand on, wider than the hero's "
         "longest jump (19 tiles)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(problems(c.layers), std::vector<std::string>{c.problem});
    }
}

TEST(MapRules, AllowWhatTheLevelsMeanToDo) {
    struct Case {
        const char* what;
        std::vector<ObjectLayer> layers;
    };
    const std::vector<Case> cases{
        {"a gap as wide as the longest jump", {{"physics", {{0, 12, 10, 2}, {29, 12, 11, 2}}}, HERO}},
        {"a wide gap crossed by a platform",
         {{"physics", {{0, 12, 10, 2}, {30, 12, 10, 2}}},
          HERO,
          {"platform_horizontal", {{11, 10, 0, 0, "15"}}}}},
        {"a wide gap in the bonus area, beyond the main course",
         {{"physics", {{0, 12, 15, 2}, {36, 12, 4, 2}}},
          HERO,
          {"hidden_bonus_level", {{15, 0, 0, 0, "isHiddenBonus", "cloud"}, {5, 11, 0, 0, "clouds_enter"}}}}},
        {"a checkpoint and a trampoline drawn standing on the ground",
         {GROUND, HERO, {"checkpoint", {{5, 10, 1, 2}}}, {"trampoline", {{8, 11, 2, 1}}}}},
        {"a coin high up over a block to jump from",
         {GROUND, HERO, {"bonus_blocks", {{5.5f, 8.5f}}}, {"coins", {{6.5f, 2.5f}}}}},
        {"a fire chain fixed in its block", {GROUND, HERO, {"enemies", {{5.5f, 12.5f, 0, 0, "chain"}}}}},
        {"blocks without a bonus, and a breakable one without",
         {GROUND, HERO, {"bonus_blocks", {{5.5f, 8.5f}}}, {"destroyable_blocks", {{6.5f, 8.5f, 0, 0, "0"}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(problems(c.layers), std::vector<std::string>{});
    }
}

TEST(MapRules, EveryShippedMapKeepsThem) {
    const std::filesystem::path maps = testsupport::sourceDir() / "assets" / "maps";
    // The iterator does not descend into subfolders, so only maps lying directly in this folder
    // are checked.
    for (const auto& entry : std::filesystem::directory_iterator(maps)) {
        if (entry.path().extension() != ".tmx") continue;
        TmxLoadResult loaded = TmxMap::loadFile(entry.path());
        // Has to come before the map is dereferenced. The first map that cannot be loaded ends the
        // test.
        ASSERT_TRUE(loaded) << loaded.error;
        EXPECT_EQ(MapRules::check(*loaded.map), std::vector<std::string>{});
    }
}

TEST(MapRules, TheMapToolChecksEveryFileAndFailsOnAnyBrokenRule) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "good.tmx", mapText(40, {GROUND, HERO}));
    testsupport::writeFile(dir / "heroless.tmx", mapText(40, {GROUND}));
    const std::string good = (dir / "good.tmx").string(), heroless = (dir / "heroless.tmx").string();

    testsupport::ProcessResult passed = testsupport::runProgram("hopland-map", {"check", good});
    EXPECT_EQ(passed.exitCode, 0) << passed.err;
    // A map that keeps the rules produces no output at all, so the exit code alone tells of
    // success.
    EXPECT_EQ(passed.out, "");

    // The broken map comes first, so a good file after it must not turn the exit code back to 0.
    testsupport::ProcessResult failed = testsupport::runProgram("hopland-map", {"check", heroless, good});
    EXPECT_EQ(failed.exitCode, 1);
    // The message starts with the path as it was passed to the tool, and the good file adds no
    // line of its own.
    EXPECT_EQ(failed.out, heroless + ": layer 'player': the level has no hero\n");
}

TEST(MapRules, TheMapToolChecksAMapOfNonFiniteBoxesWithoutCrashing) {
    testsupport::TempDir dir;
    const std::string map = (dir / "nan.tmx").string();
    testsupport::writeFile(map, mapText(40, {{"physics",
                                              {{0, 12, 40, 2},
                                               {std::numeric_limits<float>::quiet_NaN(),
                                                std::numeric_limits<float>::infinity(), -1, 1e36f}}},
                                             HERO}));
    testsupport::ProcessResult checked = testsupport::runProgram("hopland-map", {"check", map});
    EXPECT_EQ(checked.exitCode, 1) << checked.err;
    EXPECT_EQ(checked.out,
              map + ": layer 'physics', object id 3: its position (nan, inf) is not a finite number "
                    "of tiles\n");
}
