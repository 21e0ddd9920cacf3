/*
 * Checks the way from a parsed map to scene objects in two stages. First batchTileLayer turns the
 * gids of a layer into textured quads, then TmxMapBuilder puts such batches into child objects
 * with renderers and gathers the tiles' shapes into one collider. The batch tests look at the
 * returned values, while the build tests look at the children of a root object and at a recorded
 * call-back. A tile of 2 x 2 px is one world unit, and y grows downwards in the map but upwards in
 * the world.
 */
#include "TmxTestMaps.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/PolygonCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"
#include "platform/tmx/TmxTileBatcher.hpp"
#include "support/CapturedLog.hpp"

#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t H = TmxFlips::HORIZONTAL;

/// Two tile sets: tiles.tsx (gids 1 to 4) and the image collection (gid 5 wide, gid 10 tall).
std::string twoTilesetMap(const std::string& layers, const std::string& renderOrder = "right-down") {
    // The parallax origin of (4, 2) px is part of each map made here and is (2, -1) in world
    // units, counted from the map's upper left corner.
    return "<map orientation=\"orthogonal\" renderorder=\"" + renderOrder +
           "\" width=\"2\" height=\"1\" tilewidth=\"2\" tileheight=\"2\" parallaxoriginx=\"4\" "
           "parallaxoriginy=\"2\">\n"
           " <tileset firstgid=\"1\" source=\"tiles.tsx\"/>\n <tileset firstgid=\"5\" "
           "source=\"collection.tsx\"/>\n" +
           layers + "</map>\n";
}

// A fatal ASSERT can't stand in a function that returns a value, so a failed parse is only
// recorded here. Callers must assert on the returned pointer before they use it.
std::shared_ptr<const TmxMap> parsed(const std::string& text) {
    TmxLoadResult result = tmxtest::parse(text);
    EXPECT_TRUE(result) << result.error;
    return result.map;
}

// The cast is unchecked, so the map needs at least one layer and its first must be a tile layer.
// The result refers into the map, which the caller has to keep alive.
const TmxTileLayer& firstTileLayer(const TmxMap& map) {
    return static_cast<const TmxTileLayer&>(*map.layers().front());
}

TEST(TmxTileBatches, OneBatchPerTextureWithQuadsInWorldUnits) {
    auto map = parsed(twoTilesetMap(tmxtest::csvLayer("ground", std::to_string(2 | H) + ",10", 2, 1)));
    ASSERT_TRUE(map);
    std::vector<TileBatch> batches = batchTileLayer(*map, firstTileLayer(*map));
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].texturePath, (tmxtest::mapsDir() / "tiles.png").string());
    ASSERT_EQ(batches[0].quads.size(), 1u);
    const TileQuad& grid = batches[0].quads[0];
    // A position is the lower left corner of the quad, so the cell in row 0 starts at y -1 and
    // ends at 0. Gid 2 is tile 1 of tiles.tsx, the second square of the top row, which gives the
    // source x of 2.
    EXPECT_EQ(grid.position, (Vec2{0, -1}));
    EXPECT_EQ(grid.size, (Vec2{1, 1}));
    EXPECT_EQ(grid.source, (Rect{2, 0, 2, 2}));
    EXPECT_EQ(grid.flips, (TmxFlips{true, false, false}));
    EXPECT_EQ(grid.animation, -1);

    EXPECT_EQ(batches[1].texturePath, (tmxtest::mapsDir() / "images" / "tall.png").string());
    const TileQuad& tall = batches[1].quads[0];
    EXPECT_EQ(tall.position, (Vec2{1, -1})) << "taller tiles stand on the cell's bottom";
    EXPECT_EQ(tall.size, (Vec2{1, 2}));
    EXPECT_EQ(tall.source, (Rect{0, 0, 2, 4}));
    // The grid tile spans y -1 to 0 and the tall one -1 to 1, so the union is 2 units high as well
    // as 2 wide.
    EXPECT_EQ(boundsOfBatches(batches), (Rect{0, -1, 2, 2}));
}

TEST(TmxTileBatches, QuadsFollowTheRenderOrderAndDiagonalFlipsSwapTheSize) {
    // With left-up the walk starts at the right end of the row. Gid 1 in cell 1 therefore opens
    // the first batch, although gid 5 comes first in the text.
    auto map = parsed(
        twoTilesetMap(tmxtest::csvLayer("ground", "5,1", 2, 1) +
                          tmxtest::csvLayer("turned", std::to_string(5 | TmxFlips::DIAGONAL) + ",0", 2, 1),
                      "left-up"));
    ASSERT_TRUE(map);
    std::vector<TileBatch> batches = batchTileLayer(*map, firstTileLayer(*map));
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[0].texturePath, (tmxtest::mapsDir() / "tiles.png").string()) << "cell 1 comes first";
    std::vector<TileBatch> turned = batchTileLayer(*map, static_cast<const TmxTileLayer&>(*map->layers()[1]));
    // Upright, the picture of gid 5 is 1.5 units wide and 1 high. The diagonal flip exchanges the
    // two.
    EXPECT_EQ(turned[0].quads[0].size, (Vec2{1, 1.5f}));
}

TEST(TmxTileBatches, AnimatedTilesCarryTheirFramesInSeconds) {
    auto map = parsed(twoTilesetMap(tmxtest::csvLayer("ground", "3,3", 2, 1)));
    ASSERT_TRUE(map);
    std::vector<TileBatch> batches = batchTileLayer(*map, firstTileLayer(*map));
    ASSERT_EQ(batches.size(), 1u);
    ASSERT_EQ(batches[0].animations.size(), 1u) << "both cells share one frame list";
    // The number is an index into the animations of the same batch, and a still tile has -1. Both
    // quads hold 0 because they show the same tile.
    EXPECT_EQ(batches[0].quads[1].animation, 0);
    const auto& frames = batches[0].animations[0];
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].source, (Rect{0, 2, 2, 2}));
    EXPECT_FLOAT_EQ(frames[0].duration, 0.1f);
    EXPECT_EQ(frames[1].source, (Rect{2, 2, 2, 2}));
    // The tile set keeps durations in milliseconds, so its 150 has to arrive here as 0.15.
    EXPECT_FLOAT_EQ(frames[1].duration, 0.15f);
}

TEST(TmxTileBatches, TileOffsetsMoveTheQuads) {
    auto map = tmxtest::fixture("features.tmx");
    ASSERT_TRUE(map);
    std::vector<TileBatch> batches = batchTileLayer(*map, firstTileLayer(*map));
    const TileBatch* spaced = nullptr;
    for (const TileBatch& batch : batches)
        if (batch.texturePath.ends_with("spaced.png")) spaced = &batch;
    ASSERT_NE(spaced, nullptr);
    EXPECT_EQ(spaced->transparentColor, (TmxColor{255, 0, 255, 255}));
    // Render order left-up: cell (3, 2) with gid 8 first, then (3, 0) gid 6, then (2, 0) gid 5.
    ASSERT_EQ(spaced->quads.size(), 3u);
    // Without an offset, cell (3, 2) has its lower left corner at (3, -3). The tile set's offset
    // of (1, -1) px moves it half a unit right and, as y points down in the map, half a unit up.
    EXPECT_EQ(spaced->quads[0].position, (Vec2{3.5f, -2.5f}));
    EXPECT_EQ(spaced->quads[0].source, (Rect{4, 4, 2, 2}));
    EXPECT_EQ(spaced->quads[2].position, (Vec2{2.5f, -0.5f}));
}

TEST(TmxTileBatches, OverlappingTileSetsBatchTheTileEachGidShowsAndFlipOnlyCellsNothing) {
    auto map = tmxtest::fixture("overlapping.tmx");
    ASSERT_TRUE(map);
    std::vector<TileBatch> batches = batchTileLayer(*map, firstTileLayer(*map));
    ASSERT_EQ(batches.size(), 1u) << "both tile sets cut tiles.png";
    std::vector<Rect> sources;
    std::vector<Vec2> positions;
    for (const TileQuad& quad : batches[0].quads) {
        sources.push_back(quad.source);
        positions.push_back(quad.position);
    }
    // The gids in order are 2, 4, 3 and 6. Gid 2 is tile 1 of the first tile set, while the others
    // belong to the one that starts at gid 3 and are its tiles 0, 1 and 3 (4 - 3 = 1 and so on).
    // That is why gids 2 and 4 show the same source.
    EXPECT_EQ(sources, (std::vector<Rect>{{2, 0, 2, 2}, {2, 0, 2, 2}, {0, 0, 2, 2}, {2, 2, 2, 2}}));
    EXPECT_EQ(positions, (std::vector<Vec2>{{0, -1}, {1, -1}, {0, -2}, {1, -2}}));
}

// Holds an engine, an empty root and a call-back that records its calls. Members are set up in the
// order they are declared, so the engine exists before the root is created. Each test gets a new
// fixture, so the count starts at 0 and the root has no children.
class TmxBuild : public testing::Test {
protected:
    Engine engine;
    GameObject& root = GameObject::create("Map");
    int calls = 0;
    std::shared_ptr<const TmxMap> received;
    // The lambda keeps a pointer to the fixture, so it must not be called after the test has
    // ended.
    TmxMapBuilder::OnLoaded onLoaded = [this](const std::shared_ptr<const TmxMap>& map) {
        ++calls;
        received = map;
        EXPECT_GT(root.transform().childCount(), 0) << "layers exist before the call-back";
    };
};

TEST_F(TmxBuild, EachTileLayerBecomesAChildWithItsRendererThenTheCallBackRunsOnce) {
    auto map = tmxtest::fixture("features.tmx");
    ASSERT_TRUE(map);
    TmxReaderSettings settings;
    settings.sortingOrder = 3;
    TmxMapBuilder::build(map, root, {0, 7}, settings, onLoaded);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(received, map);
    // Two tile layers and the collider make three children. The groups, object layers and image
    // layer of features.tmx get no object here.
    ASSERT_EQ(root.transform().childCount(), 3);
    EXPECT_EQ(root.transform().child(2)->gameObject().name(), "Collision")
        << "colliders come after the layers";

    GameObject& ground = root.transform().child(0)->gameObject();
    EXPECT_EQ(ground.name(), "ground");
    EXPECT_TRUE(ground.activeSelf());
    EXPECT_EQ(ground.transform().localPosition(), (Vec3{0, 7, 0}));
    auto* renderer = ground.getComponent<TileLayerRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->layerName, "ground");
    EXPECT_EQ(renderer->sortingOrder, 3);
    // The index is the layer's place in the flat list of TmxMap::allLayers, where groups count
    // too. The second tile layer below therefore has 3 and not 1.
    EXPECT_EQ(renderer->layerIndex, 0);
    // One batch belongs to one picture. The first two tile sets have one picture each, and the
    // tiles of the collection bring their own, so three tile sets can give four batches.
    EXPECT_EQ(renderer->batches.size(), 4u);
    EXPECT_EQ(renderer->tint, Color::white());

    GameObject& deep = root.transform().child(1)->gameObject();
    EXPECT_EQ(deep.name(), "deep");
    EXPECT_FALSE(deep.activeSelf()) << "hidden layers are built but inactive";
    // An offset of (4, 5) px is 2 units right and 2.5 down, and from the origin (0, 7) that leads
    // to (2, 4.5).
    EXPECT_EQ(deep.transform().localPosition(), (Vec3{2, 4.5f, 0})) << "group offsets (4, 5) px";
    auto* deepRenderer = deep.getComponent<TileLayerRenderer>();
    ASSERT_NE(deepRenderer, nullptr);
    EXPECT_EQ(deepRenderer->layerIndex, 3);
    EXPECT_NEAR(deepRenderer->tint.g, 128 / 255.0f, 1e-6);
    EXPECT_NEAR(deepRenderer->tint.a, 128 / 255.0f * 0.25f, 1e-6) << "tint alpha times opacity";
    EXPECT_EQ(deepRenderer->parallax, (Vec2{0.5f, 0.25f}));
}

TEST_F(TmxBuild, ParallaxOriginIsGivenInWorldUnits) {
    auto map = parsed(twoTilesetMap(tmxtest::csvLayer("ground", "1,1", 2, 1, " parallaxx=\"0.5\"")));
    ASSERT_TRUE(map);
    TmxMapBuilder::build(map, root, {10, 7}, {}, onLoaded);
    auto* renderer = root.transform().child(0)->gameObject().getComponent<TileLayerRenderer>();
    ASSERT_NE(renderer, nullptr);
    // The origin of (4, 2) px is 2 units right and 1 down, so from (10, 7) it lands on (12, 6).
    // The bounds below stay relative to the layer's object and don't contain the (10, 7).
    EXPECT_EQ(renderer->parallaxOrigin, (Vec2{12, 6}));
    EXPECT_EQ(renderer->localBounds, (Rect{0, -1, 2, 1}));
}

TEST_F(TmxBuild, UniqueTilesAreObjectsOfTheirOwn) {
    auto map = parsed(twoTilesetMap(tmxtest::csvLayer("ground", "3,10", 2, 1)));
    ASSERT_TRUE(map);
    TmxReaderSettings settings;
    settings.makeUniqueTiles = true;
    TmxMapBuilder::build(map, root, {0, 0}, settings, onLoaded);
    GameObject& ground = root.transform().child(0)->gameObject();
    EXPECT_EQ(ground.getComponent<TileLayerRenderer>(), nullptr);
    ASSERT_EQ(ground.transform().childCount(), 2);
    GameObject& tall = ground.transform().child(1)->gameObject();
    // The object takes over the place of the cell, so the quad inside it starts at (0, 0). If both
    // held the place, the tile would be moved twice.
    EXPECT_EQ(tall.transform().localPosition(), (Vec3{1, -1, 0}));
    auto* renderer = tall.getComponent<TileLayerRenderer>();
    ASSERT_NE(renderer, nullptr);
    ASSERT_EQ(renderer->batches.size(), 1u);
    EXPECT_EQ(renderer->batches[0].quads[0].position, (Vec2{0, 0}));
    EXPECT_EQ(renderer->localBounds, (Rect{0, 0, 1, 2}));
    auto* animated = ground.transform().child(0)->gameObject().getComponent<TileLayerRenderer>();
    ASSERT_NE(animated, nullptr);
    // Each object has batches of its own, so the animation index starts again at 0 and the frame
    // list has to come along.
    EXPECT_EQ(animated->batches[0].quads[0].animation, 0);
    EXPECT_EQ(animated->batches[0].animations.size(), 1u);
}

TEST_F(TmxBuild, ABrokenMapBuildsNothingLogsTheProblemAndNeverCallsBack) {
    struct Case {
        std::string text;
        std::string name;
        std::string problem;
    };
    // Both gids are refused while the layer is read, each for another reason. Gid 77 lies past the
    // last tile set. Gid 4 is tile 4 - 3 = 1 of the collection, whose ids have gaps, and it must
    // not fall back on an earlier tile set that would have such a tile.
    const Case cases[] = {
        {tmxtest::mapText(tmxtest::csvLayer("ground", "1,2,3,77")), "level07.tmx",
         ":5: layer 'ground': gid 77 at cell (1, 1) is beyond every tile set"},
        {testsupport::readFile(tmxtest::mapsDir() / "overlap-gap.tmx"), "overlap-gap.tmx",
         ":6: layer 'ground': gid 4 at cell (1, 0) falls to tile set 'collection' (first gid 3), which has "
         "no tile 1"},
    };
    TmxReaderSettings settings;
    settings.mapsPath = tmxtest::mapsDir().string();
    // The cases share one root and one counter, which works because a failed load leaves both
    // untouched.
    for (const Case& c : cases) {
        testsupport::CapturedLog log;
        std::string error = TmxMapBuilder::load(c.text, c.name, root, {0, 7}, settings, onLoaded);
        std::string expected = (tmxtest::mapsDir() / c.name).string() + c.problem;
        EXPECT_EQ(error, expected);
        // Comparing the whole list also proves that the problem is logged once and nothing else
        // with it.
        EXPECT_EQ(log.lines(), std::vector<std::string>{expected});
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(root.transform().childCount(), 0);
    }
}

TEST_F(TmxBuild, LoadReadsTheTextAndFindsTileSetsUnderTheMapsPath) {
    TmxReaderSettings settings;
    settings.mapsPath = tmxtest::mapsDir().string();
    // The text is handed over directly, so level01.tmx need not exist. Its name only places the
    // map in the maps path, from where tiles.tsx is found.
    std::string error = TmxMapBuilder::load(tmxtest::mapText(tmxtest::csvLayer("ground", "1,2,3,4")),
                                            "level01.tmx", root, {0, 7}, settings, onLoaded);
    EXPECT_EQ(error, "");
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(received);
    EXPECT_EQ(received->width(), 2);
    // The layer is one child. Gids 2 and 4 have collision shapes, so the collider object is the
    // other.
    EXPECT_EQ(root.transform().childCount(), 2);
}

TEST_F(TmxBuild, TileCollisionShapesBecomeOneStaticPhysicsColliderUnderTheParent) {
    // Tile 1 (gid 2) is solid all over, tile 3 (gid 4) a triangle; a ring of solid tiles leaves a hole.
    std::string ground = tmxtest::csvLayer("ground", "2,2,2,2,0,2,2,2,2", 3, 3) +
                         tmxtest::csvLayer("slope", "0,0,0,0,0,0,0,0,4", 3, 3, " offsetx=\"4\"");
    auto map = parsed(tmxtest::mapText(ground, 3, 3));
    ASSERT_TRUE(map);
    TmxMapBuilder::build(map, root, {0, 7}, {}, onLoaded);
    Transform* collision = root.transform().find("Collision");
    ASSERT_NE(collision, nullptr);
    GameObject& object = collision->gameObject();
    EXPECT_EQ(object.tag(), "Physics");
    auto* body = object.getComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType(), BodyType::Static);
    auto* collider = object.getComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->loops().size(), 3u) << "the ring, its hole and the moved triangle";
    EXPECT_TRUE(collider->polylines().empty());
    // The ring covers x 0 to 3. The triangle's cell starts at x 2 and the layer offset of 4 px
    // adds 2 units, so it covers 4 to 5, clear of the ring. Three rows below the origin at y 7
    // give y 4 to 7.
    EXPECT_EQ(collider->bounds(), (Rect{0, 4, 5, 3}));
    EXPECT_EQ(calls, 1);
}

TEST_F(TmxBuild, OverlappingTileSetsBuildTheLooksAndShapesOfTheTileEachGidShows) {
    auto map = tmxtest::fixture("overlapping.tmx");
    ASSERT_TRUE(map);
    TmxMapBuilder::build(map, root, {0, 7}, {}, onLoaded);
    ASSERT_EQ(root.transform().childCount(), 2);
    auto* renderer = root.transform().child(0)->gameObject().getComponent<TileLayerRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->localBounds, (Rect{0, -2, 2, 2})) << "the flip-only column holds nothing";
    // Gid 4 is tiles.tsx's solid tile 1 (not the plain tile set's tile 3), gid 6 its triangle.
    auto* collider = root.transform().find("Collision")->gameObject().getComponent<PolygonCollider2D>();
    ASSERT_NE(collider, nullptr);
    // The square in cell (1, 0) and the triangle in cell (1, 1) touch along an edge and are joined
    // to one outline. It is 1 unit wide and runs from y 5 to 7.
    EXPECT_EQ(collider->loops().size(), 1u);
    EXPECT_EQ(collider->bounds(), (Rect{1, 5, 1, 2}));
}

// Gids 1 and 3 are the tiles of tiles.tsx without shapes, so the layer stays the only child.
TEST_F(TmxBuild, AMapWithoutCollisionShapesGetsNoColliderObject) {
    auto map = parsed(tmxtest::mapText(tmxtest::csvLayer("ground", "1,3,1,3")));
    ASSERT_TRUE(map);
    TmxMapBuilder::build(map, root, {0, 7}, {}, onLoaded);
    EXPECT_EQ(root.transform().find("Collision"), nullptr);
    EXPECT_EQ(root.transform().childCount(), 1);
}

} // namespace
