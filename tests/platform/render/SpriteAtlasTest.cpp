/*
 * Checks that atlas text turns into named sprites, that sprites are found across the sheets of the
 * assets folder, and that a whole picture can serve as a sprite. The first test parses a string
 * and needs no files; the other two write PNG and atlas files into a temporary assets folder
 * before they ask for a sprite. SpriteAtlas is used through static calls, so what it holds is
 * shared between tests, and the helper class resets it at both ends of its life.
 */
#include "RenderScene.hpp"

#include "platform/core/Assets.hpp"
#include "support/CapturedLog.hpp"
#include "support/TestPaths.hpp"

#include <gmock/gmock.h>

using namespace rendertest;
using ::testing::HasSubstr;

namespace {
/// Points the assets folder at a temporary one for the test's life.
class TemporaryAssets {
public:
    // The folder is switched before the reset, so lookups made after it start from the temporary
    // folder.
    TemporaryAssets() {
        Assets::setDirectory(dir.path());
        SpriteAtlas::reset();
    }
    // This body runs before the member dir is destroyed, so the assets folder has stopped pointing
    // at it by then.
    ~TemporaryAssets() {
        Assets::setDirectory({});
        SpriteAtlas::reset();
    }
    // A failed ASSERT here leaves just this helper, not the test that called it.
    void writePicture(const std::string& path, const Image& image) {
        std::filesystem::create_directories((dir.path() / path).parent_path());
        std::string error;
        ASSERT_TRUE(image.savePng((dir.path() / path).string(), error)) << error;
    }
    testsupport::TempDir dir;
};
} // namespace

TEST(SpriteAtlas, ReadsNamedRectanglesAndPivotsAndSkipsBadLinesWithTheirNumber) {
    testsupport::CapturedLog log;
    const auto sprites = SpriteAtlas::parse("# a sheet\n"
                                            "coin 2 4 32 30 0.5 0.5\n"
                                            "\n"
                                            "pole 10 0 24 352 0.5 0   # stands on its pivot\n"
                                            "broken 1 2 3\n"
                                            "empty 0 0 0 10 0.5 0.5\n"
                                            "extra 0 0 8 8 0.5 0.5 9\n",
                                            "sprites/test.png", "sprites/test.atlas");
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(sprites[0].name, "coin");
    EXPECT_EQ(sprites[0].rect, (Rect{2, 4, 32, 30}));
    EXPECT_EQ(sprites[0].texture, "sprites/test.png");
    EXPECT_EQ(sprites[1].pivot, (Vec2{0.5f, 0}));
    // 32 pixels make one unit, so the 352 pixel high pole is 11 units tall.
    EXPECT_FLOAT_EQ(sprites[1].size().y, 11);
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_THAT(log.lines()[0], HasSubstr("sprites/test.atlas:5:"));
    EXPECT_THAT(log.lines()[1], HasSubstr("sprites/test.atlas:6:"));
    EXPECT_THAT(log.lines()[2], HasSubstr("sprites/test.atlas:7:"));
}

TEST(SpriteAtlas, FindsSpritesOfEverySheetAndDrawsTheirPartOfThePicture) {
    TemporaryAssets assets;
    Image sheet(64, 32, RED);
    sheet.fill(32, 0, 32, 32, GREEN);
    assets.writePicture("sprites/things.png", sheet);
    testsupport::writeFile(assets.dir / "sprites/things.atlas",
                           "left 0 0 32 32 0.5 0.5\nright 32 0 32 32 0 0\n");
    assets.writePicture("sprites/more.png", Image(8, 8, BLUE));
    testsupport::writeFile(assets.dir / "sprites/more.atlas", "dot 0 0 8 8 0.5 0.5\n");

    EXPECT_TRUE(SpriteAtlas::contains("dot"));
    EXPECT_FALSE(SpriteAtlas::contains("nothing"));
    const Sprite* right = SpriteAtlas::find("right");
    EXPECT_EQ(right->texture, "sprites/things.png");
    RenderScene s;
    // The pivot of "right" is its bottom-left corner, so it covers 2 to 3 on both axes and (2.5,
    // 2.5) is its middle.
    s.place(right, {2, 2, 0});
    s.place(SpriteAtlas::find("left"), {-2, 0, 0});
    const Image frame = s.frame();
    EXPECT_TRUE(near(s.at(frame, {2.5f, 2.5f}), GREEN));
    EXPECT_TRUE(near(s.at(frame, {-2, 0}), RED));
}

TEST(SpriteAtlas, GivesWholePicturesAsSpritesByTheirPath) {
    TemporaryAssets assets;
    assets.writePicture("backgrounds/far.png", Image(96, 64, BLUE));
    const Sprite* picture = SpriteAtlas::picture("backgrounds/far.png");
    EXPECT_FALSE(picture->missing);
    EXPECT_EQ(picture->size(), (Vec2{3, 2}));
    // Asking again for the same path gives the same sprite object, not a second copy.
    EXPECT_EQ(SpriteAtlas::picture("backgrounds/far.png"), picture);

    testsupport::CapturedLog log;
    testsupport::writeFile(assets.dir / "backgrounds/broken.png",
                           "this text is plainly not a picture at all");
    EXPECT_TRUE(SpriteAtlas::picture("backgrounds/broken.png")->missing);
    EXPECT_TRUE(SpriteAtlas::picture("backgrounds/none.png")->missing);
    // Asked for twice on purpose: three failed requests may leave two log lines, one for each
    // path.
    EXPECT_TRUE(SpriteAtlas::picture("backgrounds/none.png")->missing);
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_THAT(log.lines()[0], HasSubstr("broken.png is not a PNG file"));
    EXPECT_THAT(log.lines()[1], HasSubstr("none.png cannot be opened"));
}
