/*
 * Draws tile layers put together by hand, without a map file, and samples pixels to check flips,
 * parallax, tint, animation, hiding and the skipping of tiles out of view. A helper creates the
 * texture and a layer of one tile that refers to it by name. The tests then change that layer or
 * the camera before they take a frame, since a frame shows the state at the time it is drawn.
 */
#include "RenderScene.hpp"

#include "platform/render/Renderer2D.hpp"
#include "platform/tmx/TileLayerRenderer.hpp"

using namespace rendertest;

namespace {
// The two tiles are the left and right halves of the 64 by 32 sheet, measured in pixels from its
// top-left corner.
const Rect QUARTERS_TILE{0, 0, 32, 32};
const Rect WHITE_TILE{32, 0, 32, 32};

/// A tile set picture: a tile of four coloured quarters, then a white tile.
Image tileSheet() {
    Image image(64, 32);
    image.fill(0, 0, 16, 16, RED);
    image.fill(16, 0, 16, 16, GREEN);
    image.fill(0, 16, 16, 16, BLUE);
    image.fill(16, 16, 16, 16, YELLOW);
    image.fill(32, 0, 32, 32, WHITE);
    return image;
}

/// A layer of one tile, two units square, with its bottom-left at the origin.
TileLayerRenderer& singleTileLayer(RenderScene& s, Rect source, TmxFlips flips = {}) {
    // The name has to match the batch's texturePath below, as that is how the layer finds its
    // picture.
    s.renderer().createTexture("test/tiles", tileSheet());
    TileLayerRenderer& layer = GameObject::create("Layer").addComponent<TileLayerRenderer>();
    TileBatch batch;
    batch.texturePath = "test/tiles";
    // The last value is an index into the batch's animations; -1 means a still tile.
    batch.quads.push_back({{0, 0}, {2, 2}, source, flips, -1});
    layer.batches.push_back(batch);
    // The bounds are set by hand to match the quad. A test that puts other quads in has to set
    // them again.
    layer.localBounds = {0, 0, 2, 2};
    return layer;
}
} // namespace

// The colours are those expected on screen once the flips are applied. The flips are listed as
// horizontal, vertical, diagonal.
struct TileFlipCase {
    const char* name;
    TmxFlips flips;
    Rgba topLeft, topRight, bottomLeft, bottomRight;
};

class TileFlips : public ::testing::TestWithParam<TileFlipCase> {};

TEST_P(TileFlips, TurnTheTileAsTiledDoes) {
    const TileFlipCase c = GetParam();
    RenderScene s;
    singleTileLayer(s, QUARTERS_TILE, c.flips);
    const Image frame = s.frame();
    // The tile covers 0 to 2 on both axes, so these four points are the middles of its quarters.
    EXPECT_TRUE(near(s.at(frame, {0.5f, 1.5f}), c.topLeft)) << "top left";
    EXPECT_TRUE(near(s.at(frame, {1.5f, 1.5f}), c.topRight)) << "top right";
    EXPECT_TRUE(near(s.at(frame, {0.5f, 0.5f}), c.bottomLeft)) << "bottom left";
    EXPECT_TRUE(near(s.at(frame, {1.5f, 0.5f}), c.bottomRight)) << "bottom right";
}

// A diagonal flip swaps the top right and bottom left quarters and leaves red and yellow in place.
// It is applied before the horizontal one: red, blue over green, yellow then becomes blue, red
// over yellow, green, which is a clockwise quarter turn.
INSTANTIATE_TEST_SUITE_P(
    TileLayerDrawing, TileFlips,
    ::testing::Values(TileFlipCase{"None", {}, RED, GREEN, BLUE, YELLOW},
                      TileFlipCase{"Horizontal", {true, false, false}, GREEN, RED, YELLOW, BLUE},
                      TileFlipCase{"Vertical", {false, true, false}, BLUE, YELLOW, RED, GREEN},
                      TileFlipCase{"Diagonal", {false, false, true}, RED, BLUE, GREEN, YELLOW},
                      TileFlipCase{"QuarterTurnClockwise", {true, false, true}, BLUE, RED, YELLOW, GREEN}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TileLayerDrawing, ParallaxLayerScrollsSlowerThanTheCamera) {
    RenderScene s;
    TileLayerRenderer& layer = singleTileLayer(s, WHITE_TILE);
    layer.parallax = {0.5f, 1};
    s.camera->transform().setPosition({4, 0, -10});
    const Image frame = s.frame();
    // The camera moved 4 units; a layer at half speed follows it by 2.
    EXPECT_TRUE(near(s.at(frame, {3, 1}), WHITE));
    EXPECT_TRUE(near(s.at(frame, {1, 1}), BLACK));
}

TEST(TileLayerDrawing, TintAndOpacityMultiplyTheTiles) {
    RenderScene s;
    singleTileLayer(s, WHITE_TILE).tint = {1, 0, 0, 0.5f};
    // Half of full red over black gives about 128.
    EXPECT_TRUE(near(s.at(s.frame(), {1, 1}), {128, 0, 0, 255}, 3));
}

TEST(TileLayerDrawing, DrawsOnlyTheTilesInViewInOneBatch) {
    RenderScene s;
    TileLayerRenderer& layer = singleTileLayer(s, WHITE_TILE);
    TileBatch& batch = layer.batches[0];
    // Replaces the single tile by 200 columns and 15 rows, 3000 tiles in all, with columns
    // starting at x = -50, far outside the view.
    batch.quads.clear();
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 200; ++x)
            batch.quads.push_back({{x - 50.0f, y - 7.0f}, {1, 1}, WHITE_TILE, {}, -1});
    layer.localBounds = {-50, -7, 200, 15};
    const Image frame = s.frame();
    // Samples near two opposite corners of the view show that no tile was dropped there, which the
    // upper limit on quads alone would not notice.
    EXPECT_TRUE(near(s.at(frame, {-11, 6}), WHITE));
    EXPECT_TRUE(near(s.at(frame, {11, -6}), WHITE));
    const RenderStats stats = s.renderer().lastFrameStats();
    // At most 26 columns of 15 rows, 390 quads, may be drawn out of the 3000.
    EXPECT_LE(stats.quads, 26 * 15);
    EXPECT_EQ(stats.drawCalls, 2); // the layer, and the world picture stretched over the screen
}

TEST(TileLayerDrawing, AnimatedTileShowsTheFrameOfTheGameTime) {
    RenderScene s;
    TileLayerRenderer& layer = singleTileLayer(s, QUARTERS_TILE);
    // Each frame of the animation lasts half a second.
    layer.batches[0].animations.push_back({{QUARTERS_TILE, 0.5f}, {WHITE_TILE, 0.5f}});
    layer.batches[0].quads[0].animation = 0;
    EXPECT_TRUE(near(s.at(s.frame(), {0.5f, 1.5f}), RED));
    // 36 frames at 60 a second are 0.6 seconds of game time, past the first animation frame and
    // well before the second one ends at 1.
    s.engine.runFrames(36);
    EXPECT_TRUE(near(s.at(s.frame(), {0.5f, 1.5f}), WHITE));
}

TEST(TileLayerDrawing, HiddenLayerObjectDrawsNothing) {
    RenderScene s;
    singleTileLayer(s, WHITE_TILE).gameObject().setActive(false);
    // The point is the middle of the white tile, so black means that the layer was left out.
    EXPECT_TRUE(near(s.at(s.frame(), {1, 1}), BLACK));
}
