#include "TmxTestMaps.hpp"

#include "platform/tmx/MapRenderer.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds this through argument-dependent lookup, so it must stay outside the unnamed
// namespace below. The casts print each channel as a number, since a std::uint8_t would go to the
// stream as a character.
inline void PrintTo(const Rgba& c, std::ostream* os) {
    *os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}

namespace {

// Flip bits that the tests combine with a gid by bitwise or, as in 1 | H.
constexpr std::uint32_t H = TmxFlips::HORIZONTAL, V = TmxFlips::VERTICAL, D = TmxFlips::DIAGONAL;

/// Pixel (x, y) of tile `tile` of tiles.png, as make_maps.py paints it.
Rgba tilePixel(int tile, int x, int y) {
    // Red tells the tile, green the column and blue the row, so a wrong tile, a mirrored tile and
    // a swapped axis each show up as a different colour. Tile 3 at (1, 1) gives (210, 200, 200).
    // An x or y of 2 would make 320 and wrap in the byte, so both must be 0 or 1.
    return {static_cast<std::uint8_t>(30 + 60 * tile), static_cast<std::uint8_t>(80 + 120 * x),
            static_cast<std::uint8_t>(80 + 120 * y), 255};
}

// Parses and renders in one step. EXPECT is used because ASSERT returns from the function without
// a value, which does not compile in a function that returns an Image. A failure is recorded and
// an empty Image comes back, so the caller goes on to its own checks.
Image rendered(const std::string& text) {
    TmxLoadResult result = tmxtest::parse(text);
    EXPECT_TRUE(result) << result.error;
    // Without this return a failed parse would go on to dereference a missing map.
    if (!result) return {};
    std::string error;
    std::optional<Image> image = MapRenderer::render(*result.map, error);
    EXPECT_TRUE(image) << error;
    return image ? *image : Image();
}

/// The 2 x 2 pixels of a cell, top-left, top-right, bottom-left, bottom-right.
std::vector<Rgba> cellPixels(const Image& image, int cellX, int cellY) {
    // A cell is two pixels wide and high, so cell (1, 1) starts at pixel (2, 2). This holds only
    // for maps with 2 x 2 tiles.
    int x = cellX * 2, y = cellY * 2;
    return {image.pixel(x, y), image.pixel(x + 1, y), image.pixel(x, y + 1), image.pixel(x + 1, y + 1)};
}

TEST(MapRender, EveryFlipCombinationLandsPixelForPixel) {
    // Tile 0's pixels named by their place in the tile set: a top-left, b top-right, c bottom-left, d
    // bottom-right.
    Rgba a = tilePixel(0, 0, 0), b = tilePixel(0, 1, 0), c = tilePixel(0, 0, 1), d = tilePixel(0, 1, 1);
    struct Case {
        std::uint32_t flags;
        std::vector<Rgba> pixels;
    };
    // The diagonal flip swaps rows and columns first, then the horizontal and vertical flips act
    // on the result. For H | D, the tile a b / c d becomes a c / b d and then c a / d b. Flipping
    // horizontally first would give b d / a c instead, which is the answer for V | D, so these
    // cases pin the order.
    std::vector<Case> cases{
        {0, {a, b, c, d}},     {H, {b, a, d, c}},     {V, {c, d, a, b}},     {D, {a, c, b, d}},
        {H | V, {d, c, b, a}}, {H | D, {c, a, d, b}}, {V | D, {b, d, a, c}}, {H | V | D, {d, b, c, a}},
    };
    std::string gids;
    // Gid 1 is tile 0, and the flags sit in the same number, so each cell shows the same tile
    // turned another way. The eight gids fill the 4 x 2 map row by row in the order of the cases.
    for (const Case& c : cases)
        gids += (gids.empty() ? "" : ",") + std::to_string(1 | c.flags);
    Image image = rendered(tmxtest::mapText(tmxtest::csvLayer("ground", gids, 4, 2), 4, 2));
    ASSERT_EQ(image.width(), 8);
    ASSERT_EQ(image.height(), 4);
    // Case i lies at column i % 4 and row i / 4, so case 5, which is H | D, is read from cell (1,
    // 1).
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cellPixels(image, static_cast<int>(i % 4), static_cast<int>(i / 4)), cases[i].pixels)
            << "flags " << std::hex << cases[i].flags;
}

TEST(MapRender, OverlappingTileSetsDrawTheTileEachGidShowsAndFlipOnlyCellsNothing) {
    auto map = tmxtest::fixture("overlapping.tmx");
    ASSERT_TRUE(map);
    std::string error;
    std::optional<Image> image = MapRenderer::render(*map, error);
    ASSERT_TRUE(image) << error;
    // Three columns and two rows of 2-pixel cells make 6 x 4 pixels.
    ASSERT_EQ(image->width(), 6);
    ASSERT_EQ(image->height(), 4);
    // Lists a whole unflipped tile in the order cellPixels returns its pixels.
    auto tile = [](int t) {
        return std::vector<Rgba>{tilePixel(t, 0, 0), tilePixel(t, 1, 0), tilePixel(t, 0, 1),
                                 tilePixel(t, 1, 1)};
    };
    std::vector<Rgba> empty(4, Rgba{0, 0, 0, 0});
    // Gids 2 and 4 show tile 1 of tiles.png through either tile set; 3 and 6 tiles 0 and 3 of tiles.tsx.
    EXPECT_EQ(cellPixels(*image, 0, 0), tile(1));
    EXPECT_EQ(cellPixels(*image, 1, 0), tile(1));
    EXPECT_EQ(cellPixels(*image, 0, 1), tile(0));
    EXPECT_EQ(cellPixels(*image, 1, 1), tile(3));
    // Both cells of the third column must stay fully transparent: a gid that is 0 once its flip
    // bits are cleared shows no tile.
    EXPECT_EQ(cellPixels(*image, 2, 0), empty);
    EXPECT_EQ(cellPixels(*image, 2, 1), empty);
}

TEST(MapRender, AnOldTileSetDrawsTheTilesCutFromItsPicture) {
    auto map = tmxtest::fixture("old-tileset.tmx");
    ASSERT_TRUE(map);
    std::string error;
    std::optional<Image> image = MapRenderer::render(*map, error);
    ASSERT_TRUE(image) << error;
    for (int cell = 0; cell < 4; ++cell) {
        // The tiles are expected in reverse, cell 0 showing tile 3 and cell 3 showing tile 0. No
        // cell has the number of its own tile, so drawing tiles by cell index would fail
        // everywhere.
        int shown = 3 - cell;
        EXPECT_EQ(cellPixels(*image, cell % 2, cell / 2),
                  (std::vector<Rgba>{tilePixel(shown, 0, 0), tilePixel(shown, 1, 0), tilePixel(shown, 0, 1),
                                     tilePixel(shown, 1, 1)}))
            << "cell " << cell;
    }
}

TEST(MapRender, EmptyCellsShowTheBackgroundColour) {
    // The colour is written with alpha first, so #80102030 is red 0x10, green 0x20, blue 0x30 and
    // alpha 0x80. Gid 4 in the second cell is tile 3, and pixel (3, 1) is its bottom-right corner,
    // which the background must not alter.
    Image image = rendered(
        tmxtest::mapText(tmxtest::csvLayer("ground", "0,4,0,0"), 2, 2, " backgroundcolor=\"#80102030\""));
    EXPECT_EQ(image.pixel(0, 0), (Rgba{0x10, 0x20, 0x30, 0x80}));
    EXPECT_EQ(image.pixel(3, 1), tilePixel(3, 1, 1));
}

TEST(MapRender, LaterLayersDrawOverEarlierOnesWithTheirOpacityAndTint) {
    // The base layer puts tile 0 in all four cells. Tile 1 then goes over cell (0, 0) at half
    // opacity and over cell (1, 0) with a tint, so each effect can be read from a cell of its own.
    std::string layers = tmxtest::csvLayer("base", "1,1,1,1") +
                         tmxtest::csvLayer("faded", "2,0,0,0", 2, 2, " opacity=\"0.5\"") +
                         tmxtest::csvLayer("tinted", "0,2,0,0", 2, 2, " tintcolor=\"#ff8000\"");
    Image image = rendered(tmxtest::mapText(layers));
    Rgba under = tilePixel(0, 0, 0), over = tilePixel(1, 0, 0);
    Rgba faded = image.pixel(0, 0);
    // Red should be halfway between 30 and 90, so 60. The tolerance of 1 leaves room for rounding
    // when half opacity is turned into a byte. Alpha must stay 255 because the layer beneath is
    // opaque.
    EXPECT_NEAR(faded.r, (under.r + over.r) / 2.0, 1);
    EXPECT_NEAR(faded.g, (under.g + over.g) / 2.0, 1);
    EXPECT_EQ(faded.a, 255);
    Rgba tinted = image.pixel(2, 0);
    // The tint multiplies each channel by its share of 255. Red 90 is kept by ff, green 80 becomes
    // 80 * 128 / 255 = 40.2, rounded to 40, and blue is wiped out by 00.
    EXPECT_EQ(tinted, (Rgba{over.r, static_cast<std::uint8_t>(std::lround(over.g * 128 / 255.0)), 0, 255}));
}

TEST(MapRender, HalfTransparentTilesOnNothingKeepTheirColour) {
    Image image = rendered(tmxtest::mapText(tmxtest::csvLayer("ghost", "1,0,0,0", 2, 2, " opacity=\"0.5\"")));
    // Half of 255 rounds to 128 in alpha alone. The colour stays that of tile 0's bottom-right
    // pixel; blending it with the black of an empty pixel would darken it.
    EXPECT_EQ(image.pixel(1, 1), (Rgba{30, 200, 200, 128}));
    EXPECT_EQ(image.pixel(3, 3), (Rgba{}));
}

TEST(MapRender, LayerAndTileOffsetsMoveTilesByWholePixels) {
    Image image = rendered(
        tmxtest::mapText(tmxtest::csvLayer("moved", "1,0,0,0", 2, 2, " offsetx=\"1\" offsety=\"2\"")));
    // An offset of (1, 2) moves the tile from pixels 0 to 1 across and down to pixels 1 to 2
    // across and 2 to 3 down. It then straddles two cells, so single pixels are read instead of
    // cellPixels.
    EXPECT_EQ(image.pixel(1, 2), tilePixel(0, 0, 0));
    EXPECT_EQ(image.pixel(2, 3), tilePixel(0, 1, 1));
    EXPECT_EQ(image.pixel(0, 0), (Rgba{}));

    auto features = tmxtest::fixture("features.tmx");
    ASSERT_TRUE(features);
    std::string error;
    std::optional<Image> picture = MapRenderer::render(*features, error);
    ASSERT_TRUE(picture) << error;
    // The tile's lower row appears in picture row 0, so the offset of -1 has pushed its upper row
    // off the top edge, where it must be cut off rather than wrapped or refused.
    EXPECT_EQ(picture->pixel(5, 0), tilePixel(0, 0, 1)) << "spaced tile 0 with tile offset (1, -1)";
}

TEST(MapRender, TileObjectsAreDrawnFromTheirBottomLeftAndTurnAboutIt) {
    // Object 1 would stand in cell (0, 0) with its bottom-left corner at (0, 2). A quarter turn
    // clockwise about that corner swings it down into cell (0, 1), and its left column c, a
    // becomes the top row. Object 2 is mirrored and stands above its y of 2, in cell (1, 0).
    // Object 3 would cover cell (1, 1) if it were visible.
    std::string objects =
        " <objectgroup id=\"2\" name=\"things\">\n"
        "  <object id=\"1\" gid=\"1\" x=\"0\" y=\"2\" width=\"2\" height=\"2\" rotation=\"90\"/>\n"
        "  <object id=\"2\" gid=\"" +
        std::to_string(2 | H) +
        "\" x=\"2\" y=\"2\" width=\"2\" height=\"2\"/>\n"
        "  <object id=\"3\" gid=\"1\" x=\"2\" y=\"4\" width=\"2\" height=\"2\" visible=\"0\"/>\n"
        " </objectgroup>\n";
    Image image = rendered(tmxtest::mapText(objects));
    Rgba a = tilePixel(0, 0, 0), b = tilePixel(0, 1, 0), c = tilePixel(0, 0, 1), d = tilePixel(0, 1, 1);
    EXPECT_EQ(cellPixels(image, 0, 1), (std::vector<Rgba>{c, a, d, b})) << "a quarter turn clockwise";
    EXPECT_EQ(cellPixels(image, 1, 0), (std::vector<Rgba>{tilePixel(1, 1, 0), tilePixel(1, 0, 0),
                                                          tilePixel(1, 1, 1), tilePixel(1, 0, 1)}));
    EXPECT_EQ(image.pixel(2, 2), (Rgba{})) << "hidden objects are not drawn";
}

TEST(MapRender, ImageLayersRepeatAcrossTheMap) {
    // The map is 4 x 4 pixels and the picture 3 x 2. With an offset of 1, copies begin at x = -2,
    // 1 and 4, so column 0 of the map shows the last column of the first copy, and column 3 that
    // of the second.
    Image image =
        rendered(tmxtest::mapText(" <imagelayer id=\"2\" name=\"sky\" offsetx=\"1\" repeatx=\"1\">\n  <image "
                                  "source=\"images/wide.png\" width=\"3\" height=\"2\"/>\n </imagelayer>\n"));
    auto wide = [](int x, int y) {
        return Rgba{200, static_cast<std::uint8_t>(40 * x), static_cast<std::uint8_t>(90 * y), 255};
    };
    EXPECT_EQ(image.pixel(0, 0), wide(2, 0)) << "the copy left of the offset shows its last column";
    EXPECT_EQ(image.pixel(1, 1), wide(0, 1));
    EXPECT_EQ(image.pixel(3, 0), wide(2, 0));
    EXPECT_EQ(image.pixel(1, 2), (Rgba{})) << "not repeated downward";
}

TEST(MapRender, InfiniteMapsCoverTheBoxAroundTheirChunks) {
    auto map = tmxtest::fixture("infinite.tmx");
    ASSERT_TRUE(map);
    std::string error;
    std::optional<Image> image = MapRenderer::render(*map, error);
    ASSERT_TRUE(image) << error;
    // The box is 6 x 4 cells and begins at cell (-2, -2), which lands on pixel (0, 0). Cell (0, 0)
    // therefore starts at (0 + 2) * 2 = 4 in both directions.
    EXPECT_EQ(image->width(), 12);
    EXPECT_EQ(image->height(), 8);
    EXPECT_EQ(image->pixel(0, 0), tilePixel(0, 0, 0)) << "cell (-2, -2)";
    EXPECT_EQ(image->pixel(4, 4), tilePixel(3, 0, 0)) << "cell (0, 0) of the near layer";
}

TEST(MapRender, AnUnreadablePictureIsNamed) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "broken.png", "not a png");
    testsupport::writeFile(
        dir / "map.tmx",
        "<map orientation=\"orthogonal\" width=\"1\" height=\"1\" tilewidth=\"2\" tileheight=\"2\">\n"
        " <tileset firstgid=\"1\" name=\"t\" tilewidth=\"2\" tileheight=\"2\" tilecount=\"1\" "
        "columns=\"1\">\n  <image source=\"broken.png\" width=\"2\" height=\"2\"/>\n </tileset>\n" +
            tmxtest::csvLayer("ground", "1", 1, 1) + "</map>\n");
    TmxLoadResult result = TmxMap::loadFile(dir / "map.tmx");
    // Loading succeeds although the picture's content is no PNG, so this fault has to come up when
    // the map is rendered.
    ASSERT_TRUE(result) << result.error;
    std::string error;
    EXPECT_FALSE(MapRenderer::render(*result.map, error));
    // Calling rfind from position 0 and expecting 0 is a test that the message starts with the
    // path, leaving the reason after it free to vary.
    EXPECT_EQ(error.rfind((dir / "broken.png").string() + ": ", 0), 0u) << error;
}

/// Every pixel of two pictures of the same size, row by row, for a readable failure message.
std::vector<std::vector<Rgba>> rowsOf(const Image& image) {
    // The outer length is the height and the inner one the width, so two non-empty pictures of
    // different sizes also compare as unequal.
    std::vector<std::vector<Rgba>> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            rows[y].push_back(image.pixel(x, y));
    return rows;
}

TEST(MapRender, PngsDrawnInBandsOfAnyHeightHoldThePictureDrawnWhole) {
    // Tall tiles reach above their row, turned objects across several rows, and the sky repeats
    // downward from a fractional offset: each band must draw whatever reaches into it.
    std::string body =
        " <tileset firstgid=\"5\" source=\"collection.tsx\"/>\n" +
        tmxtest::csvLayer("ground", "1,10,3,5,2,4,1,10,3,2,10,2,1,4,10,3,4,5,2,1", 5, 4, " offsety=\"0.5\"") +
        tmxtest::csvLayer("faded", "0,2,0,4,0,0,1,0,3,0,2,0,0,0,1,4,0,0,2,0", 5, 4,
                          " opacity=\"0.6\" tintcolor=\"#c080ff40\"") +
        " <objectgroup id=\"3\" name=\"things\">\n"
        "  <object id=\"1\" gid=\"1\" x=\"3\" y=\"7\" width=\"4\" height=\"4\" rotation=\"45\"/>\n"
        "  <object id=\"2\" gid=\"" +
        std::to_string(10 | H) +
        "\" x=\"6.5\" y=\"5\" width=\"2\" height=\"4\" rotation=\"-30\"/>\n"
        " </objectgroup>\n"
        " <imagelayer id=\"4\" name=\"sky\" offsety=\"1.5\" repeatx=\"1\" repeaty=\"1\" opacity=\"0.3\">\n"
        "  <image source=\"images/wide.png\" width=\"3\" height=\"2\"/>\n </imagelayer>\n";
    // The second tile set starts at gid 5, so gid 10 is its tile 5. The map comes to 10 x 8
    // pixels, and the left-up order makes overlaps between tall tiles depend on the drawing order,
    // which must be the same within a band.
    TmxLoadResult result = tmxtest::parse(tmxtest::mapText(body, 5, 4, " renderorder=\"left-up\""));
    ASSERT_TRUE(result) << result.error;
    std::string error;
    std::optional<Image> whole = MapRenderer::render(*result.map, error);
    ASSERT_TRUE(whole) << error;
    testsupport::TempDir dir;
    // The count 3 divides neither the 4 cell rows nor the 8 pixel rows, so the last band is
    // shorter than the others. The layers with partial opacity would show anything drawn twice or
    // left out where two bands meet. A count of 0 must be accepted and give the same picture.
    for (int bandRows : {0, 1, 2, 3, 5, 8}) {
        std::string path = (dir / "bands.png").string();
        ASSERT_TRUE(MapRenderer::writePng(*result.map, path, error, bandRows)) << error;
        std::optional<Image> written = Image::loadPng(path, error);
        ASSERT_TRUE(written) << error;
        EXPECT_EQ(rowsOf(*written), rowsOf(*whole)) << "bands of " << bandRows << " rows";
    }
}

TEST(MapRender, PngsOfTheWidestPicturesHoldThePictureDrawnWhole) {
    // A row of the widest picture is longer than the blocks its checksum is summed in.
    int cells = static_cast<int>(MapRenderer::MAX_SIDE / 2);
    std::string gids;
    for (int i = 0; i < cells; ++i)
        gids += (i ? "," : "") + std::to_string(1 + i % 4);
    TmxLoadResult result =
        tmxtest::parse(tmxtest::mapText(tmxtest::csvLayer("long", gids, cells, 1), cells, 1));
    ASSERT_TRUE(result) << result.error;
    std::string error;
    std::optional<Image> whole = MapRenderer::render(*result.map, error);
    ASSERT_TRUE(whole) << error;
    testsupport::TempDir dir;
    ASSERT_TRUE(MapRenderer::writePng(*result.map, (dir / "long.png").string(), error)) << error;
    // Wider than any picture the game reads: the map tool draws what the game never loads.
    const PictureLimit asWide{static_cast<std::uint32_t>(whole->width()),
                              static_cast<std::uint64_t>(whole->width()) * whole->height()};
    std::optional<Image> written = Image::loadPng((dir / "long.png").string(), error, asWide);
    ASSERT_TRUE(written) << error;
    EXPECT_EQ(rowsOf(*written), rowsOf(*whole));
}

TEST(MapRender, APngThatCannotBeWrittenIsNamed) {
    // On Linux this device can be opened, but writing to it fails for lack of space, so the error
    // arises during writing and not on opening. Systems without it skip the test.
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full to fill";
    auto map = tmxtest::fixture("features.tmx");
    ASSERT_TRUE(map);
    std::string error;
    EXPECT_FALSE(MapRenderer::writePng(*map, "/dev/full", error));
    EXPECT_EQ(error.rfind("/dev/full: ", 0), 0u) << error;
    EXPECT_TRUE(std::filesystem::exists("/dev/full")) << "only a failed file of our own is removed";
}

TEST(MapRender, PicturesTooLargeOrEmptyAreRefused) {
    for (const char* size :
         {"width=\"100000\" height=\"10\"", "width=\"1000\" height=\"1000\"", "width=\"0\" height=\"10\""}) {
        TmxLoadResult result = tmxtest::parse("<map orientation=\"orthogonal\" " + std::string(size) +
                                              " tilewidth=\"32\" tileheight=\"32\"/>\n");
        ASSERT_TRUE(result) << result.error;
        std::string error;
        EXPECT_FALSE(MapRenderer::render(*result.map, error));
        EXPECT_NE(error.find("cannot be drawn"), std::string::npos) << error;
        error.clear();
        testsupport::TempDir dir;
        EXPECT_FALSE(MapRenderer::writePng(*result.map, (dir / "refused.png").string(), error));
        EXPECT_NE(error.find("cannot be drawn"), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(dir / "refused.png"));
    }
}

} // namespace
