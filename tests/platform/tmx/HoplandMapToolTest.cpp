#include "TmxTestMaps.hpp"

#include "platform/render/Image.hpp"
#include "platform/tmx/MapRenderer.hpp"
#include "support/TestPaths.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sys/wait.h>

namespace {

// A status of -1 stands for a tool that did not exit by itself, for example one ended by a signal.
struct ToolRun {
    int status = -1;
    std::string out;
    std::string err;
};

/// Runs the built hopland-map with `arguments` (already quoted for the shell).
ToolRun runTool(const std::string& arguments) {
    testsupport::TempDir dir;
    // The arguments go into the command as they are, so spaces split them and callers have to
    // quote paths. The two streams go to separate files so that messages and results can be
    // checked apart.
    std::string command = (testsupport::binaryDir() / "hopland-map").string() + " " + arguments + " >" +
                          (dir / "out").string() + " 2>" + (dir / "err").string();
    int raw = std::system(command.c_str());
    // system() gives back a wait status, not the exit code, so the code has to be taken out of it.
    // The files are read here, while dir still exists.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, testsupport::readFile(dir / "out"),
            testsupport::readFile(dir / "err")};
}

// Single quotes keep the shell from splitting or expanding the path, as long as the path has no
// single quote in it.
std::string quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

TEST(HoplandMapTool, HelpExplainsBothCommands) {
    ToolRun run = runTool("--help");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("hopland-map info FILE..."), std::string::npos);
    EXPECT_NE(run.out.find("hopland-map render FILE OUT.png"), std::string::npos);
}

TEST(HoplandMapTool, InfoPrintsEveryMapsDescriptionTileSetsAndLayers) {
    // The maps differ in how their cells are stored, and the summary has to come out the same for
    // each of them.
    for (const char* encoding : {"csv", "base64", "zlib", "gzip", "zstd", "xml"}) {
        ToolRun info =
            runTool("info " + quoted(tmxtest::mapsDir() / (std::string("encoding-") + encoding + ".tmx")));
        EXPECT_EQ(info.status, 0) << encoding << info.err;
        EXPECT_NE(info.out.find("4 x 3 tiles of 2 x 2 px, 1 tile set, 1 layer, 0 objects"), std::string::npos)
            << encoding;
    }
    // One call with two files has to describe both.
    ToolRun both = runTool("info " + quoted(tmxtest::mapsDir() / "features.tmx") + " " +
                           quoted(tmxtest::mapsDir() / "infinite.tmx"));
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_NE(both.out.find("features.tmx: 4 x 3 tiles of 2 x 2 px, 3 tile sets, 8 layers, 14 objects\n"),
              std::string::npos);
    EXPECT_NE(both.out.find(
                  "    5  spaced (embedded): 4 tiles of 2 x 2 px, margin 1, spacing 1, image spaced.png\n"),
              std::string::npos);
    EXPECT_NE(both.out.find("        tiles   'deep' 4 x 3, base64/gzip, 1 tile, hidden, offset 1,0\n"),
              std::string::npos);
    EXPECT_NE(both.out.find("infinite.tmx: infinite, 6 x 4 tiles"), std::string::npos);
}

TEST(HoplandMapTool, InfoGoesOnPastABrokenMapAndFailsAtTheEnd) {
    testsupport::TempDir dir;
    testsupport::writeFile(dir / "broken.tmx", "<map>\n<layer>\n</map>\n");
    ToolRun run =
        runTool("info " + quoted(dir / "broken.tmx") + " " + quoted(tmxtest::mapsDir() / "infinite.tmx"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hopland-map: " + (dir / "broken.tmx").string() +
                           ":3: malformed XML: Start-end tags mismatch\n");
    // The second map is still described, although the first one has already made the run a
    // failure.
    EXPECT_NE(run.out.find("infinite.tmx: infinite"), std::string::npos);
}

TEST(HoplandMapTool, RenderWritesThePictureTheRendererDraws) {
    testsupport::TempDir dir;
    ToolRun run =
        runTool("render " + quoted(tmxtest::mapsDir() / "features.tmx") + " " + quoted(dir / "out.png"));
    ASSERT_EQ(run.status, 0) << run.err;
    // 4 by 3 tiles of 2 pixels give 8 by 6.
    EXPECT_EQ(run.out, "wrote " + (dir / "out.png").string() + " (8 x 6 px)\n");
    std::string error;
    std::optional<Image> written = Image::loadPng((dir / "out.png").string(), error);
    ASSERT_TRUE(written) << error;
    auto map = tmxtest::fixture("features.tmx");
    ASSERT_TRUE(map);
    // The same map is drawn again inside the test, so the tool's file is compared with the
    // renderer itself and not with a stored picture.
    std::optional<Image> drawn = MapRenderer::render(*map, error);
    ASSERT_TRUE(drawn) << error;
    // Equal sizes are required first, or the loops could read outside the written picture.
    ASSERT_EQ(written->width(), drawn->width());
    ASSERT_EQ(written->height(), drawn->height());
    for (int y = 0; y < drawn->height(); ++y)
        for (int x = 0; x < drawn->width(); ++x)
            EXPECT_EQ(written->pixel(x, y), drawn->pixel(x, y)) << x << "," << y;
}

TEST(HoplandMapTool, RenderRefusesAMapWhosePictureDeclaresAHugeSizeWithoutDecodingIt) {
    testsupport::TempDir dir;
    // A PNG header of 30000 x 30000 pixels and nothing behind it.
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x75\x30\0\0\x75\x30\x08\x06\0\0\0", 29);
    testsupport::writeFile(dir / "tiles.png", header);
    std::string map = testsupport::readFile(tmxtest::mapsDir() / "tiles.tsx");
    testsupport::writeFile(dir / "tiles.tsx", map);
    testsupport::writeFile(dir / "huge.tmx", tmxtest::mapText(tmxtest::csvLayer("ground", "1,2,3,4")));
    ToolRun run = runTool("render " + quoted(dir / "huge.tmx") + " " + quoted(dir / "out.png"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "hopland-map: " + (dir / "tiles.tsx").string() + ":3: image '" +
                           (dir / "tiles.png").string() + "' of map '" + (dir / "huge.tmx").string() +
                           "' is 30000 x 30000 pixels, more than 8192 a side\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.png"));
}

TEST(HoplandMapTool, BadUsageAndUnwritableOutputsFailWithAMessage) {
    // Status 2 is for a wrong command line, 1 for a proper command that could not be carried out.
    // The message is the beginning of the expected error text.
    struct Case {
        std::string arguments;
        int status;
        std::string message;
    };
    testsupport::TempDir dir;
    std::string features = quoted(tmxtest::mapsDir() / "features.tmx");
    // In the overlap-gap map, gid 4 less the first gid 3 is tile 1, which the set does not have.
    // /dev/zero has no end, so it has to be turned down as a device and not read like a file.
    for (const Case& c :
         {Case{"", 2, "hopland-map: no command given\n"},
          Case{"draw x", 2, "hopland-map: unknown command 'draw'\n"},
          Case{"info", 2, "hopland-map: info needs at least one map file\n"},
          Case{"render " + features, 2, "hopland-map: render needs a map file and an output PNG\n"},
          Case{"render " + quoted(dir / "none.tmx") + " x.png", 1,
               "hopland-map: " + (dir / "none.tmx").string() + ": map file not found\n"},
          Case{"render " + quoted(tmxtest::mapsDir() / "overlap-gap.tmx") + " " + quoted(dir / "gap.png"), 1,
               "hopland-map: " + (tmxtest::mapsDir() / "overlap-gap.tmx").string() +
                   ":6: layer 'ground': gid 4 at cell (1, 0) falls to tile set 'collection' (first gid 3), "
                   "which has no tile 1\n"},
          Case{"render /dev/zero " + quoted(dir / "zero.png"), 1,
               "hopland-map: /dev/zero: map file is a device\n"},
          Case{"render " + features + " " + quoted(dir / "no" / "such" / "dir.png"), 1,
               "hopland-map: " + (dir / "no" / "such" / "dir.png").string() + ": "}}) {
        ToolRun run = runTool(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        // Comparing just the start lets more text follow, such as the reason after the last case's
        // closing colon.
        EXPECT_EQ(run.err.substr(0, c.message.size()), c.message) << c.arguments;
    }
}

} // namespace
