/*
 * Draws one tile layer in two ways and demands the same pixels from both. The map text goes
 * through the parser and TmxMapBuilder to give the grid object, while a second object gets the
 * quads that batchTileLayer makes from the same layer. The test shows one of the two at a time and
 * compares their frames at several camera positions. Position, parallax and bounds are copied from
 * the grid to the quads, so that the way of drawing is the one thing left to differ.
 */
#include "RenderScene.hpp"

#include "platform/tmx/TileLayerRenderer.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"
#include "platform/tmx/TmxTileBatcher.hpp"
#include "support/TestPaths.hpp"

#include <string>
#include <vector>

using namespace rendertest;

namespace {

constexpr int COLUMNS = 70;
constexpr int ROWS = 18;

// Flags to be or-ed into a gid: 2 | H is tile 2 mirrored left to right.
constexpr std::uint32_t H = TmxFlips::HORIZONTAL, V = TmxFlips::VERTICAL, D = TmxFlips::DIAGONAL;

/// A wide layer of 2-pixel cells drawn left-up, scrolled at half speed and moved by an offset, showing
/// the given gids in turn.
std::string wideMap(const std::vector<std::uint32_t>& kinds) {
    // The steps of 7 and 3 mix the kinds so that different tiles meet. With 13 kinds a row starts
    // with kinds 0, 7, 1, 8 and the next row with kind 3. The last cell gets no comma, since that
    // would start another value.
    std::string cells;
    for (int y = 0; y < ROWS; ++y)
        for (int x = 0; x < COLUMNS; ++x)
            cells += std::to_string(kinds[static_cast<std::size_t>(x * 7 + y * 3) % kinds.size()]) +
                     (x + 1 < COLUMNS || y + 1 < ROWS ? "," : "");
    // The first gids 1, 5 and 9 decide which tile set a gid belongs to. The embedded picture is 7
    // pixels wide: margin 1, tile 2, spacing 1, tile 2, margin 1.
    return "<map orientation=\"orthogonal\" renderorder=\"left-up\" width=\"" + std::to_string(COLUMNS) +
           "\" height=\"" + std::to_string(ROWS) +
           "\" tilewidth=\"2\" tileheight=\"2\">\n"
           " <tileset firstgid=\"1\" source=\"tiles.tsx\"/>\n"
           " <tileset firstgid=\"5\" name=\"spaced\" tilewidth=\"2\" tileheight=\"2\" spacing=\"1\" "
           "margin=\"1\" tilecount=\"4\" columns=\"2\">\n"
           "  <tileoffset x=\"1\" y=\"-1\"/>\n  <image source=\"spaced.png\" width=\"7\" height=\"7\"/>\n"
           " </tileset>\n"
           " <tileset firstgid=\"9\" source=\"collection.tsx\"/>\n"
           " <layer id=\"1\" name=\"wide\" width=\"" +
           std::to_string(COLUMNS) + "\" height=\"" + std::to_string(ROWS) +
           "\" offsetx=\"3\" offsety=\"-1\" parallaxx=\"0.5\">\n  <data encoding=\"csv\">" + cells +
           "</data>\n </layer>\n</map>\n";
}

struct GridCase {
    const char* name;
    /// Still tiles only: the two pictures compared are drawn a frame apart.
    std::vector<std::uint32_t> gids;
};

// Guards the comparison: two entirely black frames would be equal without showing anything.
int litPixels(const Image& frame) {
    int lit = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            lit += frame.pixel(x, y) != BLACK;
    return lit;
}

// Compares exactly, with no tolerance. The sizes are checked first so that every pixel read lies
// inside both pictures.
bool samePixels(const Image& a, const Image& b) {
    if (a.width() != b.width() || a.height() != b.height()) return false;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return false;
    return true;
}

} // namespace

class TileGridDrawing : public ::testing::TestWithParam<GridCase> {};

TEST_P(TileGridDrawing, DrawsTheSamePixelsAsTheLayersQuadsWhereverTheCameraLooks) {
    RenderScene s;
    // The text is parsed as if it were a file in the maps folder of the fixtures, which gives
    // relative names such as tiles.tsx a place to be looked for.
    TmxLoadResult loaded =
        TmxMap::parse(wideMap(GetParam().gids), testsupport::fixturesDir() / "maps" / "wide.tmx");
    ASSERT_TRUE(loaded) << loaded.error;
    GameObject& root = GameObject::create("Map");
    TmxMapBuilder::build(loaded.map, root, {-20, 7}, {}, {});
    // The map has a single layer, so the first child of the root is that layer's object.
    GameObject& gridObject = root.transform().child(0)->gameObject();
    const auto& grid = *gridObject.getComponent<TileLayerRenderer>();

    GameObject& quadsObject = GameObject::create("Quads");
    quadsObject.transform().setPosition(gridObject.transform().position());
    auto& quads = quadsObject.addComponent<TileLayerRenderer>();
    quads.batches = batchTileLayer(*loaded.map, static_cast<const TmxTileLayer&>(*loaded.map->layers()[0]));
    // Both parallax values are needed: at half speed the layer moves with the camera, and a
    // different origin would shift one picture against the other.
    quads.parallax = grid.parallax;
    quads.parallaxOrigin = grid.parallaxOrigin;
    quads.localBounds = grid.localBounds;

    // The uneven fractions put tile edges between whole pixels, where two ways of rounding would
    // show a difference.
    for (Vec2 camera :
         {Vec2{0, 0}, Vec2{-31.3f, 2.71f}, Vec2{17.05f, -6.5f}, Vec2{60.4f, 13.2f}, Vec2{95, -3}}) {
        s.camera->transform().setPosition({camera.x, camera.y, -10});
        // Exactly one of the two objects is active for each frame; with both on, the pictures
        // would lie over each other and the comparison would prove nothing.
        quadsObject.setActive(false);
        gridObject.setActive(true);
        const Image fromGrid = s.frame();
        gridObject.setActive(false);
        quadsObject.setActive(true);
        const Image fromQuads = s.frame();
        EXPECT_GT(litPixels(fromQuads), 0) << "camera at " << camera.x << ", " << camera.y;
        EXPECT_TRUE(samePixels(fromGrid, fromQuads)) << "camera at " << camera.x << ", " << camera.y;
    }
}

// Several tile sets: grid tiles with flips, tiles moved by their tile set's offset, and wide and tall
// pictures that reach over their neighbours. One grid tile set: the looks are made without the cells.
INSTANTIATE_TEST_SUITE_P(
    TileLayers, TileGridDrawing,
    ::testing::Values(GridCase{"SeveralTileSets",
                               {1, 2 | H, 2 | V | D, 4 | V, 5, 6 | D, 7, 8 | H | V, 9, 14, 14 | D, 0, 9 | H}},
                      GridCase{"OneGridTileSet", {6, 5 | D, 0, 7 | H, 8 | V | D, 6 | H | V}}),
    [](const auto& info) { return std::string(info.param.name); });
