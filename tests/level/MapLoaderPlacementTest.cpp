#include "LevelWorld.hpp"

#include "enemies/EnemyControllerBase.hpp"
#include "level/PhysicsColliderObject.hpp"
#include "objects/Block_Bonus.hpp"
#include "objects/Block_Bonus_Hidden.hpp"
#include "objects/DestroyBlock.hpp"
#include "objects/MovingPlatformHorizontal.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>

using leveltest::LevelWorld;
using leveltest::MapObject;
using leveltest::ObjectLayer;

namespace {

// Gives null both when no object has the name and when the object lacks the component, so callers
// check the result before using it.
template <class T> T* behaviourOf(const std::string& name) {
    GameObject* object = GameObject::find(name);
    return object ? object->getComponent<T>() : nullptr;
}

/// A hero that moves himself to a depth of his own as soon as he exists.
class SetsDepth : public Behaviour {
public:
    // Runs while the hero is being created, so his new depth can already be seen when the loader
    // places the enemies.
    void awake() override {
        Vec3 p = transform().position();
        transform().setPosition({p.x, p.y, -2});
    }
};

} // namespace

TEST(MapPlacement, AnObjectStandsOnItsTopLeftCornerAndATrapBoxCoversItsRectangle) {
    LevelWorld w;
    w.play(40, {{"trap", {{3, 2, 1, 1}}}, {"coins", {{3, 2}}}});
    GameObject* trap = w.named("trapPrefab");
    ASSERT_NE(trap, nullptr);
    // Tile (3, 2) lands at x 3 and height 7 - 2 = 5.
    EXPECT_EQ(w.at(trap), (Vec3{3, 5, 0}));
    auto* box = trap->getComponent<BoxCollider2D>();
    EXPECT_EQ(box->size(), (Vec2{1, 1}));
    // The object stands on the corner, so the box is shifted by half its size to the right and
    // down to cover the rectangle.
    EXPECT_EQ(box->offset(), (Vec2{0.5f, -0.5f}));
    EXPECT_EQ(trap->tag(), "Trap");
    EXPECT_EQ(w.at(w.named("coinPrefab")), (Vec3{3, 5, 0}));
}

TEST(MapPlacement, ASolidBoxGetsTurnMarkersHalfAUnitBeyondItsUpperCorners) {
    LevelWorld w;
    w.play(40, {{"physics", {{10, 12, 4, 1}}}});
    GameObject* box = w.named("physicsPrefab");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(w.at(box), (Vec3{10, -5, 0}));
    EXPECT_EQ(box->tag(), "Physics");
    auto* solid = box->getComponent<PhysicsColliderObject>();
    ASSERT_NE(solid, nullptr);
    EXPECT_EQ(solid->coll, box->getComponent<BoxCollider2D>());
    EXPECT_EQ(solid->coll->size(), (Vec2{4, 1}));
    // The box spans x 10 to 14 with its top at -5. The markers go half a unit outwards and up: 10
    // - 0.5 and 14 + 0.5 at height -4.5.
    EXPECT_EQ(w.at(solid->leftEnemyObstacle), (Vec3{9.5f, -4.5f, 0}));
    EXPECT_EQ(w.at(solid->rightEnemyObstacle), (Vec3{14.5f, -4.5f, 0}));
    EXPECT_EQ(solid->leftEnemyObstacle->tag(), "EnemyObstacle");
    EXPECT_EQ(solid->rightEnemyObstacle->tag(), "EnemyObstacle");
}

TEST(MapPlacement, TurnMarkersOfTouchingBoxesSwitchEachOtherOffAndLoneOnesStay) {
    LevelWorld w;
    w.play(40, {{"physics", {{2, 12, 4, 1}, {6, 12, 4, 1}}}, {"enemies_obstacles", {{20, 10, 1, 2}}}});
    // The markers switch each other off while the game runs, so a few more frames follow the one
    // that loads the map.
    w.engine.runFrames(3);
    std::vector<GameObject*> active = w.tagged("EnemyObstacle");
    // The boxes span 2 to 6 and 6 to 10, so their markers start at 1.5, 6.5, 5.5 and 10.5. The
    // middle two go off, and the separate one at 20 makes three. The size is asserted because the
    // lines below index the list.
    ASSERT_EQ(active.size(), 3u) << "the two markers where the boxes meet are off";
    EXPECT_EQ(w.at(active[0]).x, 1.5f);
    EXPECT_EQ(w.at(active[1]).x, 10.5f);
    auto* marker = active[2]->getComponent<BoxCollider2D>();
    EXPECT_EQ(marker->size(), (Vec2{1, 2})) << "an enemies_obstacles marker covers its rectangle";
    EXPECT_EQ(marker->offset(), (Vec2{0.5f, -1}));
}

TEST(MapPlacement, TheObtainableScoreSumsTheLevelsPoints) {
    LevelWorld w;
    w.play(60, {{"coins", {{1, 1}}},
                {"bonus_blocks", {{2, 1, 1, 1, "coin"}}},
                {"destroyable_blocks", {{3, 1, 1, 1, "0", "coin"}}},
                {"enemies", {{4, 1, 1, 1, "snail"}, {8, 1, 1, 1, "skeleton", "3"}}},
                {"finish", {{50, 3}}}});
    // The sum is 10200. Bonus blocks name their bonus in the first property, destroyable blocks in
    // the second.
    EXPECT_EQ(GameManager::Instance().maxScore, 50 + 50 + 500 + 100 + 7000 + 2500);
    EXPECT_NE(w.named("boss3Prefab"), nullptr);
}

struct PointsCase {
    std::string layer;
    std::string p1, p2;
    int points;
};

class MapPlacementPoints : public testing::TestWithParam<PointsCase> {};

// The map holds a single object, so the level's total is that object's points.
TEST_P(MapPlacementPoints, EachObjectAddsItsTablesPoints) {
    const PointsCase& c = GetParam();
    LevelWorld w;
    w.play(40, {{c.layer, {{4, 4, 1, 1, c.p1, c.p2}}}});
    EXPECT_EQ(GameManager::Instance().maxScore, c.points);
}

// Names must match exactly, so "Snail" counts nothing while "snail" does. A skeleton counts 7000
// even with the number 9 or none at all, and unknown bonuses such as "gem" count 0.
INSTANTIATE_TEST_SUITE_P(
    Table, MapPlacementPoints,
    testing::Values(PointsCase{"enemies", "skeleton", "9", 7000}, PointsCase{"enemies", "skeleton", "", 7000},
                    PointsCase{"enemies", "snowman", "", 0}, PointsCase{"enemies", "Snail", "", 0},
                    PointsCase{"enemies", "ffish", "", 100}, PointsCase{"enemies", "chain2", "", 0},
                    PointsCase{"enemies", "ghost", "", 100}, PointsCase{"bonus_blocks", "star", "", 250},
                    PointsCase{"hidden_blocks", "diamond", "", 350},
                    PointsCase{"hidden_blocks", "baloon", "", 0}, PointsCase{"bonus_blocks", "gem", "", 0},
                    PointsCase{"destroyable_blocks", "1", "mush", 100},
                    PointsCase{"destroyable_blocks", "1", "star", 250},
                    PointsCase{"destroyable_blocks", "1", "", 0}, PointsCase{"checkpoint", "", "", 0}));

TEST(MapPlacement, ASkeletonOutsideTheBossNumbersCreatesNothing) {
    LevelWorld w;
    // Neither a boss number without a template nor an unknown kind leaves an enemy behind; the
    // loader passes over both.
    w.play(40, {{"enemies", {{4, 4, 1, 1, "skeleton", "9"}, {6, 4, 1, 1, "dragon"}}}});
    EXPECT_TRUE(w.tagged("Enemy").empty());
}

TEST(MapPlacement, AnUnknownKindBonusOrRoleIsLoggedOnOneLineNamingFileLayerAndObject) {
    struct Case {
        const char* what;
        leveltest::ObjectLayer layer;
        std::string line; ///< after "level01.tmx: "
    };
    // The case's layer is 1, its object 2.
    const std::vector<Case> cases{
        {"an enemy kind",
         {"enemies", {{6, 4, 1, 1, "dragon"}}},
         "layer 'enemies', object id 2: unknown enemy kind \"dragon\"; nothing is placed"},
        {"a boss number",
         {"enemies", {{6, 4, 1, 1, "skeleton", "9"}}},
         "layer 'enemies', object id 2: boss number \"9\" is not one of 1 to 8; no boss is placed"},
        {"a bonus",
         {"bonus_blocks", {{2, 4, 1, 1, "gem"}}},
         "layer 'bonus_blocks', object id 2: unknown bonus \"gem\" in property \"1\"; the block keeps its "
         "default "
         "bonus, a coin"},
        {"a hidden block's bonus",
         {"hidden_blocks", {{2, 4, 1, 1, "gem"}}},
         "layer 'hidden_blocks', object id 2: unknown bonus \"gem\" in property \"1\"; the block keeps its "
         "default bonus, a coin"},
        {"a breakable block's bonus",
         {"destroyable_blocks", {{2, 4, 1, 1, "1", "gem"}}},
         "layer 'destroyable_blocks', object id 2: unknown bonus \"gem\" in property \"2\"; the block keeps "
         "its "
         "default bonus, a coin"},
        {"a bonus-area role",
         {"hidden_bonus_level", {{30, 0, 1, 1, "isHiddenBonus", "under"}, {31, 3, 1, 1, "exitt"}}},
         "layer 'hidden_bonus_level', object id 3: unknown bonus-area role \"exitt\"; nothing is placed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LevelWorld w;
        w.play(40, {c.layer});
        EXPECT_TRUE(w.loader.mapLoaded()) << w.loader.loadError();
        EXPECT_EQ(w.loader.loadError(), "");
        const std::string line = (w.dir / "level01.tmx").string() + ": " + c.line;
        EXPECT_EQ(std::count(w.log.lines().begin(), w.log.lines().end(), line), 1) << w.log.text();
    }
    LevelWorld known;
    known.play(40, {{"enemies", {{6, 4, 1, 1, "snail"}}}, {"bonus_blocks", {{2, 4, 1, 1}}}});
    EXPECT_EQ(known.log.text().find("object id"), std::string::npos) << known.log.text();
}

TEST(MapPlacement, EnemiesAreLiftedByTheirCorrectionAndTakeTheHerosDepth) {
    LevelWorld w;
    Templates::define("playerPrefab", [](GameObject& root) {
        root.setTag("Player");
        root.addComponent<SetsDepth>();
    });
    w.play(40, {{"player", {{1, 10}}}, {"enemies", {{6, 12, 0, 0, "snail"}}}});
    GameObject* snail = w.named("snailPrefab");
    ASSERT_NE(snail, nullptr);
    float lift = snail->getComponent<EnemyControllerBase>()->adjustYPos;
    EXPECT_GT(lift, 0);
    EXPECT_EQ(w.at(snail), (Vec3{6, -5 + lift, -2}));
    EXPECT_EQ(snail->tag(), "Enemy");
}

TEST(MapPlacement, AGhostIsPlacedFromItsOwnKind) {
    LevelWorld w;
    w.play(40, {{"enemies", {{6, 4, 1, 1, "ghost"}}}});
    EXPECT_NE(w.named("ghostPrefab"), nullptr);
}

TEST(MapPlacement, OnlyTheFirstObjectOfThePlayerLayerMakesAHero) {
    LevelWorld w;
    w.play(40, {{"player", {{2, 10}, {8, 3}}}});
    std::vector<GameObject*> heroes = w.tagged("Player");
    ASSERT_EQ(heroes.size(), 1u);
    EXPECT_EQ(GameManager::Instance().player, heroes[0]);
    // The position is that of the first object, 7 - 10 = -3 high; the second one at (8, 3) is
    // ignored.
    EXPECT_EQ(w.at(heroes[0]), (Vec3{2, -3, 0}));
}

TEST(MapPlacement, BonusBlocksTakeTheirBonusAndUnknownBonusesKeepTheTemplates) {
    LevelWorld w;
    w.play(40, {{"bonus_blocks", {{2, 4, 1, 1, "mush"}}}, {"hidden_blocks", {{3, 4, 1, 1, "gem"}}}});
    auto* bonus = behaviourOf<Block_Bonus>("bonusBlockPrefab");
    auto* hidden = behaviourOf<Block_Bonus_Hidden>("hiddenBlockPrefab");
    ASSERT_TRUE(bonus && hidden);
    EXPECT_EQ(bonus->type, Enums::BonusType::Mushroom);
    // "gem" is no known bonus, so the block keeps the coin from its template.
    EXPECT_EQ(hidden->type, Enums::BonusType::Coin);
    EXPECT_EQ(w.named("hiddenBlockPrefab")->tag(), "Bonus_Block_Hidden");
}

struct DestroyableCase {
    std::string p1, p2;
    int spriteType;
    bool hasBonus;
    Enums::BonusType type;
};

class DestroyableBlockPlacement : public testing::TestWithParam<DestroyableCase> {};

// The first property picks the look and the second the bonus. A text that names no bonus still
// sets hasBonus, as the "gem" row shows, but leaves the type at Coin.
TEST_P(DestroyableBlockPlacement, LookAndBonusComeFromTheTwoProperties) {
    const DestroyableCase& c = GetParam();
    LevelWorld w;
    w.play(40, {{"destroyable_blocks", {{2, 4, 1, 1, c.p1, c.p2}}}});
    auto* block = behaviourOf<DestroyBlock>("destroyBlockPrefab");
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->spriteType, c.spriteType);
    EXPECT_EQ(block->hasBonus, c.hasBonus);
    EXPECT_EQ(block->type, c.type);
}

INSTANTIATE_TEST_SUITE_P(Table, DestroyableBlockPlacement,
                         testing::Values(DestroyableCase{"2", "", 2, false, Enums::BonusType::Coin},
                                         DestroyableCase{"1", "mush", 1, true, Enums::BonusType::Mushroom},
                                         DestroyableCase{"0", "baloon", 0, true, Enums::BonusType::Baloon},
                                         DestroyableCase{"3", "gem", 3, true, Enums::BonusType::Coin}));

TEST(MapPlacement, ABreakableBlockShowsTheLookOfItsSpriteType) {
    LevelWorld w;
    w.play(40, {{"destroyable_blocks", {{2, 4, 1, 1, "2"}}}});
    // The block gets one more frame after loading before its renderer and sprites are checked.
    w.engine.runFrame(1 / 60.0f);
    auto* block = behaviourOf<DestroyBlock>("destroyBlockPrefab");
    ASSERT_TRUE(block && block->render);
    // The sprite type indexes both lists, so type 2 takes the third normal sprite and the third
    // bonus sprite.
    EXPECT_EQ(block->render->sprite(), block->normalSprites[2]);
    EXPECT_EQ(block->emptySprite, block->bonusSprites[2]);
}

TEST(MapPlacement, ANumberPropertyThatIsNoNumberIsReportedWithTheFileAndTheObject) {
    LevelWorld w;
    w.play(40, {{"platform_horizontal", {{2, 4, 3, 1, "far"}}}, {"coins", {{5, 5}}}});
    EXPECT_NE(w.loader.loadError().find("level01.tmx"), std::string::npos) << w.loader.loadError();
    // The message has to quote the value as it stands in the map, so that its author can find it.
    EXPECT_NE(w.loader.loadError().find("\"far\""), std::string::npos) << w.loader.loadError();
    EXPECT_NE(w.named("coinPrefab"), nullptr) << "the rest of the map is still placed";
}

TEST(MapPlacement, AHorizontalPlatformTakesItsDistance) {
    LevelWorld w;
    w.play(40, {{"platform_horizontal", {{2, 4, 3, 1, "12"}}}});
    // The name must be spelled exactly as the template's; with any other spelling the lookup gives
    // null.
    auto* platform = behaviourOf<MovingPlatformHorizontal>("horizontalPlatofrmPrefab");
    ASSERT_NE(platform, nullptr);
    EXPECT_EQ(platform->distance, 12);
}

TEST(MapPlacement, AShuttleWithNoRoomToRunIsReportedAndKeepsItsDefaultDistance) {
    for (const char* distance : {"0", "-3"}) {
        LevelWorld w;
        // Zero and negative distances are both refused, but the platform itself is still placed
        // with its default of 10.
        w.play(40, {{"platform_horizontal", {{2, 4, 3, 1, distance}}}});
        EXPECT_NE(w.loader.loadError().find("level01.tmx"), std::string::npos) << w.loader.loadError();
        EXPECT_NE(w.loader.loadError().find("must be a positive distance, not " + std::string(distance)),
                  std::string::npos)
            << w.loader.loadError();
        auto* platform = behaviourOf<MovingPlatformHorizontal>("horizontalPlatofrmPrefab");
        ASSERT_NE(platform, nullptr);
        EXPECT_EQ(platform->distance, 10);
    }
}

TEST(MapPlacement, AVerticalShuttleStartingAtOrAboveItsTurnHeightIsReportedAndLeftOut) {
    LevelWorld w;
    // Anchors at heights 7 - y: 7 (too high) and 4.
    w.play(40, {{"platform_vertical", {{2, 0}, {6, 3}}}});
    EXPECT_NE(w.loader.loadError().find("starts at height 7, not below 7"), std::string::npos)
        << w.loader.loadError();
    GameObject* placed = w.named("verticalPlatofrmPrefab");
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(w.at(placed), (Vec3{6, 4, 0}));
    EXPECT_EQ(w.tagged("Physics").size(), 1u);
}

TEST(MapPlacement, TheFinishAlwaysStandsAtHeightPointEight) {
    LevelWorld w;
    w.play(80, {{"finish", {{70, 1}}}});
    GameObject* finish = w.named("levelFinishPrefab");
    ASSERT_NE(finish, nullptr);
    // Tile y 1 would give height 6, but the finish keeps only its x from the map.
    EXPECT_EQ(w.at(finish), (Vec3{70, 0.8f, 0}));
    ASSERT_EQ(w.tagged("FinishFlag").size(), 1u);
    // The tag sits on an object named WavingFlag, not on the root that carries the template's
    // name.
    EXPECT_EQ(w.tagged("FinishFlag")[0]->name(), "WavingFlag");
}

TEST(MapPlacement, WithoutABonusAreaTheViewEndsAtTheMapsWidth) {
    for (bool emptyLayer : {false, true}) {
        LevelWorld w;
        // An old limit that the loader must overwrite, so a value left untouched would show up as
        // 12.
        GameManager::Instance().mapBoundsMax = 12;
        std::vector<ObjectLayer> layers;
        if (emptyLayer) layers.push_back({"hidden_bonus_level", {}});
        w.play(150, layers);
        EXPECT_EQ(GameManager::Instance().mapBoundsMax, 150) << "empty layer: " << emptyLayer;
        EXPECT_EQ(GameManager::Instance().mapWidth, 150);
    }
}

TEST(MapPlacement, TheBonusAreaMarkerEndsTheMainCourseAndSetsTheAreasKind) {
    LevelWorld w;
    w.play(240, {{"hidden_bonus_level",
                  {{180, 0, 0, 0, "isHiddenBonus", "water"},
                   {20, 9, 0, 0, "enter"},
                   {182, 1, 0, 0, "fall"},
                   {185, 2, 0, 0, "clouds_enter"},
                   {230, 9, 0, 0, "exit"},
                   {40, 10, 0, 0, "spawn"},
                   {200, 3, 3, 2, "clouds_exit"},
                   {60, 4, 0, 0, "clouds_finish"},
                   {61, 4, 0, 0, "teleport"}}}});
    const GameManager& game = GameManager::Instance();
    EXPECT_EQ(game.bonusMapPosition, 180);
    EXPECT_EQ(game.mapBoundsMax, 180);
    EXPECT_EQ(game.mapWidth, 240);
    EXPECT_EQ(game.BonusLevelType, Enums::BonusLevelType::Water);
    EXPECT_EQ(game.bonusFallPosition, (Vec2{185, 5})) << "the later of fall and clouds_enter wins";
    EXPECT_EQ(game.bonusSpawnPosition, (Vec2{40, -3}));
    EXPECT_EQ(game.bonusCloudsSpawn, (Vec2{60, 3}));
    ASSERT_EQ(w.tagged("BonusEnter").size(), 1u);
    EXPECT_EQ(w.at(w.tagged("BonusEnter")[0]), (Vec3{20, -2, 0}));
    EXPECT_EQ(w.at(w.tagged("BonusExit")[0]), (Vec3{230, -2, 0}));
    ASSERT_EQ(w.tagged("BonusCloudsExit").size(), 1u);
    auto* cloudsExit = w.tagged("BonusCloudsExit")[0]->getComponent<BoxCollider2D>();
    EXPECT_EQ(cloudsExit->size(), (Vec2{3, 2}));
    EXPECT_EQ(cloudsExit->offset(), (Vec2{1.5f, -1}));
}

struct AreaKindCase {
    std::string value;
    Enums::BonusLevelType type;
};

class BonusAreaKind : public testing::TestWithParam<AreaKindCase> {};

TEST_P(BonusAreaKind, TheMarkersSecondPropertyNamesTheKind) {
    LevelWorld w;
    // Starting from Water shows two things: "under" and "cloud" must change the kind, and the
    // unknown "lava" leaves the one already set.
    GameManager::Instance().BonusLevelType = Enums::BonusLevelType::Water;
    w.play(100, {{"hidden_bonus_level", {{80, 0, 1, 1, "isHiddenBonus", GetParam().value}}}});
    EXPECT_EQ(GameManager::Instance().BonusLevelType, GetParam().type);
}

INSTANTIATE_TEST_SUITE_P(Table, BonusAreaKind,
                         testing::Values(AreaKindCase{"under", Enums::BonusLevelType::Underground},
                                         AreaKindCase{"cloud", Enums::BonusLevelType::Clouds},
                                         AreaKindCase{"water", Enums::BonusLevelType::Water},
                                         AreaKindCase{"lava", Enums::BonusLevelType::Water}));

TEST(MapPlacement, ABonusLayerWithoutItsMarkerKeepsThePreviousViewLimit) {
    LevelWorld w;
    GameManager::Instance().mapBoundsMax = 77;
    w.play(100, {{"hidden_bonus_level", {{20, 9, 2, 1, "enter"}}}});
    // A layer that has objects but no isHiddenBonus marker leaves the limit at 77. It is not
    // widened to the map's 100, as happens when the layer is empty or absent.
    EXPECT_EQ(GameManager::Instance().mapBoundsMax, 77);
}
