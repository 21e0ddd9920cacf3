#include "platform/render/RenderScene.hpp"

#include "platform/sdl/SdlFrontEnd.hpp"
#include "support/TestPaths.hpp"

#include <cstdlib>

using namespace rendertest;

TEST(HeadlessFrontEnd, WritesTheLastDrawnFrameAsAPicture) {
    testsupport::TempDir dir;
    RenderScene s;
    s.place(s.solid("red", RED), {0, 0, 0});
    s.frame();
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(s.frontEnd.saveScreenshot(path));
    std::string error;
    const auto picture = Image::loadPng(path, error);
    ASSERT_TRUE(picture) << error;
    EXPECT_EQ(picture->width(), WIDTH);
    EXPECT_EQ(picture->height(), HEIGHT);
    EXPECT_TRUE(near(picture->pixel(WIDTH / 2, HEIGHT / 2), RED));
    // Folders that do not exist are not created, so saving fails.
    EXPECT_FALSE(s.frontEnd.saveScreenshot((dir / "no/such/folder/shot.png").string()));
}

TEST(HeadlessFrontEnd, WithoutDrawingHasNoFrameToWrite) {
    testsupport::TempDir dir;
    Engine engine;
    HeadlessFrontEnd frontEnd(WIDTH, HEIGHT, false);
    engine.setFrontEnd(&frontEnd);
    engine.runFrames(2);
    EXPECT_EQ(frontEnd.renderer(), nullptr);
    EXPECT_TRUE(frontEnd.lastFrame().empty());
    EXPECT_FALSE(frontEnd.saveScreenshot((dir / "shot.png").string()));
}

// SDL's dummy video driver stands in for a display.
TEST(SdlFrontEnd, OpensAWindowAndRunsTheLoopForTheFramesAskedThenFinishesWithItsCode) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    Engine engine;
    SdlFrontEnd window;
    ASSERT_TRUE(window.isOpen());
    engine.setFrontEnd(&window);
    GameObject::create("Camera").addComponent<Camera>();
    int finished = 0;
    auto finish = [&finished] { return ++finished + 6; };
    EXPECT_EQ(window.run(engine, 5, finish), 7);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine.time().frameCount, 5u);
    EXPECT_EQ(window.renderer()->targetSize(), (Vec2{WIDTH, HEIGHT}));
    EXPECT_EQ(window.renderer()->lastFrameStats().drawCalls, 1);
    engine.requestQuit();
    window.run(engine, -1, finish);
    EXPECT_EQ(engine.time().frameCount, 5u);
    EXPECT_EQ(finished, 2);
}
