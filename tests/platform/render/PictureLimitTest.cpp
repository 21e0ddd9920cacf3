#include "platform/render/Image.hpp"
#include "platform/render/PictureLimit.hpp"
#include "platform/tmx/MapRenderer.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using testing::HasSubstr;

namespace {

/// A real 16 x 16 PNG whose header is made to declare another size: what a hostile file looks like
/// to everything that reads only the header.
std::string declaring(std::uint32_t width, std::uint32_t height) {
    testsupport::TempDir dir;
    std::string error;
    EXPECT_TRUE(Image(16, 16, {200, 100, 50, 255}).savePng((dir / "real.png").string(), error)) << error;
    std::string bytes = testsupport::readFile(dir / "real.png");
    for (int i = 0; i < 4; ++i) {
        bytes[16 + i] = static_cast<char>(width >> (24 - 8 * i));
        bytes[20 + i] = static_cast<char>(height >> (24 - 8 * i));
    }
    return bytes;
}

std::vector<std::uint8_t> asBytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string mapNaming(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\"2\" height=\"1\" tilewidth=\"16\" tileheight=\"16\" "
           "infinite=\"0\">\n" +
           body +
           " <layer id=\"1\" name=\"tiles\" width=\"2\" height=\"1\"><data encoding=\"csv\">1,1</data>"
           "</layer>\n</map>\n";
}

const std::string GRID_TILESET = " <tileset firstgid=\"1\" name=\"huge\" tilewidth=\"16\" tileheight=\"16\" "
                                 "tilecount=\"1\" columns=\"1\">\n"
                                 "  <image source=\"huge.png\"/>\n </tileset>\n";

} // namespace

TEST(PictureLimit, TheGameTakesAnySizeATextureCanHoldAndNoMore) {
    struct Case {
        std::uint32_t width, height;
        std::string refused;
    };
    const std::vector<Case> cases{
        {1, 1, ""},
        {8192, 1, ""},
        {8192, 4096, ""},
        {8193, 1, "8193 x 1 pixels, more than 8192 a side"},
        {1, 30000, "1 x 30000 pixels, more than 8192 a side"},
        {8192, 8192, "8192 x 8192 pixels, more than 33554432 in all"},
        {4294967295u, 4294967295u, "4294967295 x 4294967295 pixels, more than 8192 a side"},
        {0, 16, "0 x 16 pixels, an empty picture"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        EXPECT_EQ(PictureLimit::GAME.check(asBytes(declaring(c.width, c.height))), c.refused);
    }
    EXPECT_EQ(PictureLimit::GAME.check(asBytes("GIF89a and then some bytes of no PNG")), "not a PNG file");
}

TEST(PictureLimit, APictureFileDeclaringAHugeSizeIsRefusedByNameAndSizeBeforeDecoding) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "huge.png", declaring(30000, 30000));
    std::string error;
    EXPECT_FALSE(Image::loadPng((dir / "huge.png").string(), error));
    EXPECT_EQ(error, (dir / "huge.png").string() + ": 30000 x 30000 pixels, more than 8192 a side");
    EXPECT_FALSE(Image::decodePng(asBytes(declaring(30000, 30000)), error));
    EXPECT_EQ(error, "30000 x 30000 pixels, more than 8192 a side");
    // The same file at its true size is read.
    testsupport::writeFile(dir / "true.png", declaring(16, 16));
    std::optional<Image> read = Image::loadPng((dir / "true.png").string(), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->pixel(3, 3), (Rgba{200, 100, 50, 255}));
}

TEST(PictureLimit, OnlyPngFilesAreRead) {
    testsupport::TempDir dir;
    // A picture SDL_image would read by its own look, were any format taken.
    testsupport::writeFile(dir / "picture.bmp", "BM" + std::string(60, '\0'));
    std::string error;
    EXPECT_FALSE(Image::loadPng((dir / "picture.bmp").string(), error));
    EXPECT_EQ(error, (dir / "picture.bmp").string() + ": cannot be read as a PNG file");
}

TEST(PictureLimit, AMapNamingAPictureOfAHugeSizeFailsToLoadNamingPictureMapAndSize) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "huge.png", declaring(30000, 30000));
    testsupport::writeFile(
        dir / "huge.tsx",
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.10\" name=\"huge\" "
        "tilewidth=\"16\" tileheight=\"16\" tilecount=\"1\" columns=\"1\">\n"
        " <image source=\"huge.png\" width=\"16\" height=\"16\"/>\n</tileset>\n");
    const std::string picture = (dir / "huge.png").string(), map = (dir / "level.tmx").string(),
                      tsx = (dir / "huge.tsx").string();
    const std::string size = " is 30000 x 30000 pixels, more than 8192 a side";
    struct Case {
        const char* what;
        std::string body;
        std::string error;
    };
    const std::vector<Case> cases{
        {"a tile set in the map", GRID_TILESET, map + ":4: image '" + picture + "'" + size},
        {"a tile set of its own file", " <tileset firstgid=\"1\" source=\"huge.tsx\"/>\n",
         tsx + ":3: image '" + picture + "' of map '" + map + "'" + size},
        {"a tile of a collection",
         " <tileset firstgid=\"1\" name=\"c\" tilewidth=\"16\" tileheight=\"16\" tilecount=\"1\" "
         "columns=\"0\">\n"
         "  <tile id=\"0\"><image source=\"huge.png\" width=\"16\" height=\"16\"/></tile>\n </tileset>\n",
         map + ":4: image '" + picture + "'" + size},
        {"an image layer", " <imagelayer id=\"2\" name=\"sky\"><image source=\"huge.png\"/></imagelayer>\n",
         map + ":3: image '" + picture + "'" + size},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::writeFile(map, mapNaming(c.body));
        TmxLoadResult result = TmxMap::loadFile(map);
        EXPECT_FALSE(result);
        EXPECT_EQ(result.error, c.error);
    }
}

TEST(PictureLimit, AMapOfPicturesWithinTheLimitIsDrawn) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "huge.png", declaring(16, 16));
    testsupport::writeFile(dir / "level.tmx", mapNaming(GRID_TILESET));
    TmxLoadResult result = TmxMap::loadFile(dir / "level.tmx");
    ASSERT_TRUE(result) << result.error;
    std::string error;
    std::optional<Image> drawn = MapRenderer::render(*result.map, error);
    ASSERT_TRUE(drawn) << error;
    EXPECT_EQ(drawn->pixel(20, 5), (Rgba{200, 100, 50, 255}));
}
