/*
 * Checks how the collision shapes of map tiles become outlines in world space. A test takes a
 * small map text or a fixture, parses it, hands the map to buildTmxOutlines with an origin and
 * settings, and compares corners or bounding boxes. Two pixels make one world unit here and y
 * turns from down to up, so with a zero origin a tile in the first row spans y from -1 to 0.
 * Sorting the corners or reducing them to a box keeps those checks independent of where a contour
 * starts.
 */
#include "TmxTestMaps.hpp"

#include "platform/tmx/TmxOutline.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

/// A map of 2 x 2 pixel tiles whose own tile set gives tile 0 (gid 1) the collision shapes `shapes`
/// and tile 1 (gid 2) none.
std::string mapWithShapes(const std::string& shapes, const std::string& layers, int width, int height) {
    // The tile count of 4 and the 2 columns agree with a 4 x 4 pixel image cut into 2 x 2 pixel
    // tiles. A layer can thus place gid 1 for a cell with shapes, gid 2 for one without, and 0 for
    // an empty cell.
    return "<map orientation=\"orthogonal\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) +
           "\" tilewidth=\"2\" tileheight=\"2\">\n"
           " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"4\" "
           "columns=\"2\">\n"
           "  <image source=\"tiles.png\" width=\"4\" height=\"4\"/>\n"
           "  <tile id=\"0\"><objectgroup>" +
           shapes + "</objectgroup></tile>\n </tileset>\n" + layers + "</map>\n";
}

// Fills its tile to the edges, so neighbouring cells share a whole side and can merge without a
// gap.
const std::string FULL_TILE = "<object x=\"0\" y=\"0\" width=\"2\" height=\"2\"/>";
// The right angle sits at the tile's upper right. Each of the three flips tested below moves the
// corners to a different set, so one flip can't pass for another.
const std::string TRIANGLE = "<object x=\"0\" y=\"0\"><polygon points=\"0,0 2,0 2,2\"/></object>";

// EXPECT_TRUE records a parse failure but lets the function go on, so the early return is what
// keeps the missing map from being dereferenced. The caller then gets an empty list.
std::vector<TmxOutline> outlines(const std::string& text, Vec2 origin = {0, 0},
                                 TmxReaderSettings settings = {}) {
    TmxLoadResult result = tmxtest::parse(text);
    EXPECT_TRUE(result) << result.error;
    if (!result) return {};
    return buildTmxOutlines(*result.map, origin, settings);
}

// Orders by x, then by y where x is equal, so expected corners can be listed without knowing the
// first corner or the winding. The order along the contour is lost, so use it where only the set
// of corners matters.
std::vector<Vec2> sorted(std::vector<Vec2> points) {
    std::sort(points.begin(), points.end(),
              [](Vec2 a, Vec2 b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    return points;
}

// Takes the extremes of each axis on its own and returns the lowest x and y with the size; with y
// up, that is the bottom left corner. The list must not be empty, because the iterators found are
// dereferenced.
Rect box(const std::vector<Vec2>& points) {
    auto [minX, maxX] =
        std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
    auto [minY, maxY] =
        std::minmax_element(points.begin(), points.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
    return {minX->x, minY->y, maxX->x - minX->x, maxY->y - minY->y};
}

// The filled second row lies between one and two units below the origin: 7 - 1 = 6 and 7 - 2 = 5.
// Three tiles leave just four corners, so the shared sides and the points along the straight edges
// must be gone.
TEST(TmxOutlines, TouchingTilesMergeIntoOneOutlineInWorldUnitsWithYUp) {
    auto result =
        outlines(mapWithShapes(FULL_TILE, tmxtest::csvLayer("ground", "0,0,0,1,1,1", 3, 2), 3, 2), {0, 7});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_TRUE(result[0].closed);
    EXPECT_FALSE(result[0].hole);
    EXPECT_EQ(sorted(result[0].points), (std::vector<Vec2>{{0, 5}, {0, 6}, {3, 5}, {3, 6}}));
}

// The empty centre cell spans x 1 to 2 and y -2 to -1. The checks by index also fix the order: the
// outer contour comes first, then its hole.
TEST(TmxOutlines, ARingOfTilesGivesAnOutlineAndAHole) {
    auto result =
        outlines(mapWithShapes(FULL_TILE, tmxtest::csvLayer("ground", "1,1,1,1,0,1,1,1,1", 3, 3), 3, 3));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_FALSE(result[0].hole);
    EXPECT_EQ(box(result[0].points), (Rect{0, -3, 3, 3}));
    EXPECT_TRUE(result[1].hole);
    EXPECT_EQ(sorted(result[1].points), (std::vector<Vec2>{{1, -2}, {1, -1}, {2, -2}, {2, -1}}));
}

TEST(TmxOutlines, BlocksApartKeepOutlinesOfTheirOwnBesideMergedOnesAndGrowAlike) {
    // An L of three tiles, and apart from it a column of two.
    std::string text =
        mapWithShapes(FULL_TILE, tmxtest::csvLayer("ground", "1,1,0,0,0,1,0,0,0,1,0,0,0,0,1", 5, 3), 5, 3);
    // Puts the contour with more corners first, so the checks don't depend on the order in which
    // separate blocks are returned: the L has six corners, the column four.
    auto byCorners = [](std::vector<TmxOutline> result) {
        std::sort(result.begin(), result.end(),
                  [](const TmxOutline& a, const TmxOutline& b) { return a.points.size() > b.points.size(); });
        return result;
    };
    auto result = byCorners(outlines(text));
    ASSERT_EQ(result.size(), 2u);
    EXPECT_EQ(result[0].points.size(), 6u);
    EXPECT_EQ(box(result[0].points), (Rect{0, -2, 2, 2}));
    EXPECT_TRUE(result[1].closed);
    EXPECT_FALSE(result[1].hole);
    EXPECT_EQ(sorted(result[1].points), (std::vector<Vec2>{{4, -3}, {4, -1}, {5, -3}, {5, -1}}));

    // Growing by 0.25 moves every side outwards, so a box gains 0.5 in both directions: the
    // column's 1 x 2 becomes 1.5 x 2.5. The gap between the blocks is wide enough that they stay
    // two outlines.
    TmxReaderSettings settings;
    settings.clipperDeltaOffset = 0.25f;
    settings.clipperJoinType = TmxJoinType::Miter;
    auto grown = byCorners(outlines(text, {0, 0}, settings));
    ASSERT_EQ(grown.size(), 2u);
    EXPECT_EQ(box(grown[0].points), (Rect{-0.25f, -2.25f, 2.5f, 2.5f}));
    EXPECT_EQ(box(grown[1].points), (Rect{3.75f, -3.25f, 1.5f, 2.5f}));
}

// The unflipped corners are (0, 0), (1, 0) and (1, -1). A horizontal flip maps x to 1 - x, a
// vertical one maps y to -1 - y, and a diagonal one swaps the pixel axes, which turns (1, 0) into
// (0, -1). The flags are bits of the gid itself, hence the unsigned 32-bit type.
TEST(TmxOutlines, ShapesFlipWithTheirTiles) {
    struct Case {
        std::uint32_t gid;
        std::vector<Vec2> points;
    };
    for (const Case& c :
         {Case{1, {{0, 0}, {1, -1}, {1, 0}}}, Case{1 | TmxFlips::HORIZONTAL, {{0, -1}, {0, 0}, {1, 0}}},
          Case{1 | TmxFlips::VERTICAL, {{0, -1}, {1, -1}, {1, 0}}},
          Case{1 | TmxFlips::DIAGONAL, {{0, -1}, {0, 0}, {1, -1}}}}) {
        auto result =
            outlines(mapWithShapes(TRIANGLE, tmxtest::csvLayer("ground", std::to_string(c.gid), 1, 1), 1, 1));
        ASSERT_EQ(result.size(), 1u) << c.gid;
        EXPECT_EQ(sorted(result[0].points), c.points) << c.gid;
    }
}

// The offsets are in pixels with y down: 4 becomes 2 units right and -2 becomes 1 unit up. From
// origin (10, 5) the tile's top edge reaches y = 6 and its bottom edge 5. A hidden layer still
// yields its outline.
TEST(TmxOutlines, LayerAndTileOffsetsAndHiddenLayersCount) {
    std::string layers =
        tmxtest::csvLayer("hidden", "1", 1, 1, " visible=\"0\" offsetx=\"4\" offsety=\"-2\"");
    auto result = outlines(mapWithShapes(FULL_TILE, layers, 1, 1), {10, 5});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(box(result[0].points), (Rect{12, 5, 1, 1}));
}

TEST(TmxOutlines, EllipsesUseThePrecisionAndSimpleShapesTheirBoundingBox) {
    std::string ellipse = "<object x=\"0\" y=\"0\" width=\"2\" height=\"2\"><ellipse/></object>";
    std::string text = mapWithShapes(ellipse, tmxtest::csvLayer("ground", "1", 1, 1), 1, 1);
    TmxReaderSettings settings;
    settings.tileObjectEllipsePrecision = 12;
    auto round = outlines(text, {0, 0}, settings);
    ASSERT_EQ(round.size(), 1u);
    EXPECT_EQ(round[0].points.size(), 12u);
    // The precision set above stays in force, but the simple calculation takes the ellipse's
    // bounding box, so four corners replace the twelve.
    settings.simpleTileObjectCalculation = true;
    auto simple = outlines(text, {0, 0}, settings);
    ASSERT_EQ(simple.size(), 1u);
    EXPECT_EQ(sorted(simple[0].points), (std::vector<Vec2>{{0, -1}, {0, 0}, {1, -1}, {1, 0}}));
}

// Turned about its upper left corner, the 2 x 1 pixel bar reaches 1 pixel left and 2 pixels down.
// Placed in the second cell, which begins at pixel 2, it covers pixels 1 to 2, or x 0.5 to 1, and
// so extends outside its own tile.
TEST(TmxOutlines, RotatedShapesTurnClockwiseAboutTheirOrigin) {
    std::string turned = "<object x=\"0\" y=\"0\" width=\"2\" height=\"1\" rotation=\"90\"/>";
    auto result = outlines(mapWithShapes(turned, tmxtest::csvLayer("ground", "0,1", 2, 1), 2, 1));
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(box(result[0].points), (Rect{0.5f, -1, 0.5f, 1}));
}

TEST(TmxOutlines, OffsettingUsesTheJoinTypeDeltaAndMiterLimit) {
    std::string text = mapWithShapes(FULL_TILE, tmxtest::csvLayer("ground", "1", 1, 1), 1, 1);
    TmxReaderSettings settings;
    settings.clipperDeltaOffset = 0.5f;
    settings.clipperJoinType = TmxJoinType::Miter;
    auto miter = outlines(text, {0, 0}, settings);
    ASSERT_EQ(miter.size(), 1u);
    EXPECT_EQ(sorted(miter[0].points),
              (std::vector<Vec2>{{-0.5f, -1.5f}, {-0.5f, 0.5f}, {1.5f, -1.5f}, {1.5f, 0.5f}}));

    // Round joins replace each corner with an arc, so many points appear while the box stays as
    // large as with mitred corners.
    settings.clipperJoinType = TmxJoinType::Round;
    settings.clipperArcTolerance = 0.01;
    auto round = outlines(text, {0, 0}, settings);
    ASSERT_EQ(round.size(), 1u);
    EXPECT_GT(round[0].points.size(), 16u);
    EXPECT_EQ(box(round[0].points), (Rect{-0.5f, -1.5f, 2, 2}));
    // Clamping finds the point of the original unit square nearest to p. A point of the grown
    // outline must lie 0.5 away from it; the allowance of 0.011 is just above the arc tolerance of
    // 0.01.
    for (Vec2 p : round[0].points) {
        Vec2 nearest{std::clamp(p.x, 0.0f, 1.0f), std::clamp(p.y, -1.0f, 0.0f)};
        EXPECT_NEAR(distance(p, nearest), 0.5f, 0.011f);
    }

    // A negative delta moves the sides inwards: the unit square loses 0.25 on each side and keeps
    // half its width and height.
    settings.clipperDeltaOffset = -0.25f;
    auto shrunk = outlines(text, {0, 0}, settings);
    ASSERT_EQ(shrunk.size(), 1u);
    EXPECT_EQ(box(shrunk[0].points), (Rect{0.25f, -0.75f, 0.5f, 0.5f}));
}

TEST(TmxOutlines, PolylinesStayOpenChainsUnlessOffsetWithOpenEnds) {
    std::string line = "<object x=\"0\" y=\"2\"><polyline points=\"0,0 2,0\"/></object>";
    std::string text = mapWithShapes(line, tmxtest::csvLayer("ground", "1", 1, 1), 1, 1);
    auto chain = outlines(text);
    ASSERT_EQ(chain.size(), 1u);
    EXPECT_FALSE(chain[0].closed);
    // Compared without sorting, since the order of the points is part of an open chain.
    EXPECT_EQ(chain[0].points, (std::vector<Vec2>{{0, -1}, {1, -1}}));

    // Widening the line by 0.25 to both sides makes a closed band 0.5 high. Butt ends add nothing
    // lengthwise, so x still runs from 0 to 1.
    TmxReaderSettings settings;
    settings.clipperDeltaOffset = 0.25f;
    settings.clipperEndType = TmxEndType::OpenButt;
    settings.clipperJoinType = TmxJoinType::Square;
    auto band = outlines(text, {0, 0}, settings);
    ASSERT_EQ(band.size(), 1u);
    EXPECT_TRUE(band[0].closed);
    EXPECT_EQ(box(band[0].points), (Rect{0, -1.25f, 1, 0.5f}));
}

TEST(TmxOutlines, OverlappingTileSetsGiveTheShapesOfTheTileEachGidShows) {
    // Gid 4 is tiles.tsx's solid tile 1 over cell (1, 0), gid 6 its triangle under it; gid 2, the plain
    // tile set's tile 1, has no shapes, and neither have the flip-only cells.
    auto map = tmxtest::fixture("overlapping.tmx");
    ASSERT_TRUE(map);
    std::vector<TmxOutline> result = buildTmxOutlines(*map, {0, 2}, {});
    ASSERT_EQ(result.size(), 1u);
    // The square spans y 1 to 2 and the triangle y 0 to 1 below it. Their union drops (2, 1),
    // which lies on the straight right side, and leaves four corners.
    EXPECT_EQ(sorted(result[0].points), (std::vector<Vec2>{{1, 1}, {1, 2}, {2, 0}, {2, 2}}));
}

TEST(TmxOutlines, TilesWithoutShapesGiveNoOutlines) {
    EXPECT_TRUE(outlines(mapWithShapes(FULL_TILE, tmxtest::csvLayer("ground", "2,0,2,0"), 2, 2)).empty());
}

} // namespace

TEST(TmxOutlines, ShapesBeyondAnyMapAreLeftOutAndTheRestStays) {
    // The first shape reaches 1e30 pixels, far past what the union can work in; the second is a
    // plain square. A layer pushed that far out loses its whole-cell rectangles the same way.
    const std::string shapes = "<object x=\"0\" y=\"0\" width=\"1e30\" height=\"2\"/>"
                               "<object x=\"0\" y=\"0\" width=\"1\" height=\"1\"/>";
    // The surviving square is 1 pixel wide, half a unit, and hangs from the origin's y of 2, so
    // its bottom is at 1.5.
    auto result = outlines(mapWithShapes(shapes, tmxtest::csvLayer("ground", "1,0,0,0"), 2, 2), {0, 2});
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(box(result[0].points), (Rect{0, 1.5f, 0.5f, 0.5f}));

    const std::string farLayer = "<layer name=\"far\" width=\"2\" height=\"1\" offsetx=\"1e30\">"
                                 "<data encoding=\"csv\">1,1</data></layer>\n";
    EXPECT_TRUE(outlines(mapWithShapes(FULL_TILE, farLayer, 2, 1)).empty());
}
