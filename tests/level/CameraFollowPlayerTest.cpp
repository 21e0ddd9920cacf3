/*
 * Checks a camera that follows a hero inside the map's limits while two background layers under it
 * scroll at speeds of their own. CameraWorld wires the follower to the hero and the layers, then
 * runs one frame so that the follower fixes its view width. After that, heroAt moves the hero and
 * runs a frame, and the tests compare the camera and the layers with the expected places. Limits
 * and time scale are global state, which the destructor puts back.
 */
#include "config/GameManager.hpp"
#include "level/CameraFollowPlayer.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = 1 / 60.0f;
// The width is aspect times half height times two: 19 / 11 * 5 * 2 = 17.27 units.
constexpr float WIDTH_AT_5 = 19.0f / 11.0f * 5 * 2;

/// A camera of half height 5 that follows a hero, with two background layers hanging under it.
struct CameraWorld {
    Engine engine;
    GameObject& cameraObject = GameObject::create("Main Camera");
    Camera& camera = cameraObject.addComponent<Camera>();
    CameraFollowPlayer& follow = cameraObject.addComponent<CameraFollowPlayer>();
    GameObject& hero = GameObject::create("Hero");
    GameObject& far = GameObject::create("Far", &cameraObject);
    GameObject& near = GameObject::create("Near", &cameraObject);

    CameraWorld() {
        GameManager::restoreDefaults();
        GameManager::Instance().mapBoundsMax = 200;
        camera.setOrthographicSize(5);
        // An aspect other than 19 / 11, so the start test can see that the follower replaces it.
        camera.setAspect(1);
        cameraObject.transform().setPosition({0, 2, -10});
        follow.background1 = &far;
        follow.background2 = &near;
        follow.followedObject = &hero;
        follow.followObject = true;
        engine.runFrame(FRAME);
    }
    ~CameraWorld() {
        // The pause test leaves the scale at 0 and relies on this line, or later tests would run
        // paused.
        Time::setTimeScale(1);
        GameManager::restoreDefaults();
    }
    float cameraX() const { return cameraObject.transform().position().x; }
    /// Runs one frame with the hero at `x`.
    void heroAt(float x) {
        hero.transform().setPositionX(x);
        engine.runFrame(FRAME);
    }
};

} // namespace

TEST(CameraFollowPlayer, StartFixesTheViewWidthAndPutsTheLeftEdgeAtZero) {
    CameraWorld w;
    EXPECT_FLOAT_EQ(w.follow.screenWidth, WIDTH_AT_5);
    EXPECT_NEAR(w.follow.screenWidth, 17.27f, 0.01f);
    EXPECT_FLOAT_EQ(GameManager::Instance().cameraWidth, WIDTH_AT_5);
    EXPECT_FLOAT_EQ(w.camera.aspect(), 19.0f / 11.0f);
    EXPECT_EQ(w.cameraObject.transform().position().y, 2);
    EXPECT_EQ(w.cameraObject.transform().position().z, -10);
    EXPECT_EQ(GameManager::Instance().mapBoundsMin, 0);
}

struct ClampCase {
    float boundsMin, boundsMax, heroX, cameraX;
};

class CameraClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(CameraClamp, TheViewFollowsTheHeroWithinTheLimitsLowerBoundFirst) {
    const ClampCase& c = GetParam();
    CameraWorld w;
    // The limits are set after the world is built, because its constructor restores the defaults
    // and sets an upper limit of 200.
    GameManager::Instance().mapBoundsMin = c.boundsMin;
    GameManager::Instance().mapBoundsMax = c.boundsMax;
    w.heroAt(c.heroX);
    EXPECT_FLOAT_EQ(w.cameraX(), c.cameraX);
    EXPECT_FLOAT_EQ(w.follow.lastXPos, c.cameraX);
}

// Half the view is 8.64, so limits 0 and 200 hold the camera between 8.64 and 191.36. The last two
// rows cross the limits: hero 10 is below 68.64 and stops there, although the upper stop is 41.36;
// hero 200 passes the lower check and is pulled back to 41.36.
INSTANTIATE_TEST_SUITE_P(Table, CameraClamp,
                         testing::Values(ClampCase{0, 200, 3, WIDTH_AT_5 / 2}, ClampCase{0, 200, 50, 50},
                                         ClampCase{0, 200, 250, 200 - WIDTH_AT_5 / 2},
                                         ClampCase{60, 50, 10, 60 + WIDTH_AT_5 / 2},
                                         ClampCase{60, 50, 200, 50 - WIDTH_AT_5 / 2}));

TEST(CameraFollowPlayer, AJumpOfMoreThanFiveUnitsSnapsBothLayersToTheCamera) {
    CameraWorld w;
    w.heroAt(20);
    w.far.transform().setLocalPosition({3, 0, 5});
    w.near.transform().setLocalPosition({-2, 1, 4});
    w.heroAt(120);
    // Only x snaps to the camera. Height and depth keep their local offsets: 2 + 0 and -10 + 5
    // here, 2 + 1 and -10 + 4 for the other layer.
    EXPECT_EQ(w.far.transform().position(), (Vec3{120, 2, -5}));
    EXPECT_EQ(w.near.transform().position(), (Vec3{120, 3, -6}));
}

TEST(CameraFollowPlayer, LayersScrollAcrossTheViewAtTheirFactorOfTheLevelsSpeed) {
    CameraWorld w;
    // Takes the camera clear of the lower stop at 8.64, so that it moves one to one with the hero.
    // The steps of 0.1 then stay far below the jump of five units that would snap the layers.
    w.heroAt(20);
    auto onScreen = [&](const GameObject& o) { return o.transform().position().x - w.cameraX(); };
    float farBefore = onScreen(w.far), nearBefore = onScreen(w.near);
    for (int step = 1; step <= 30; ++step)
        w.heroAt(20 + 0.1f * step);
    // The level moves by -3 across the view.
    EXPECT_NEAR(onScreen(w.far) - farBefore, -3 * 0.9f, 1e-3f);
    EXPECT_NEAR(onScreen(w.near) - nearBefore, -3 * 0.5f, 1e-3f);
}

TEST(CameraFollowPlayer, NothingMovesWhileTheGameIsPaused) {
    CameraWorld w;
    w.heroAt(30);
    w.heroAt(31);
    Vec3 far = w.far.transform().position();
    Time::setTimeScale(0);
    w.heroAt(33);
    EXPECT_FLOAT_EQ(w.cameraX(), 31);
    EXPECT_EQ(w.far.transform().position(), far);
}

TEST(CameraFollowPlayer, TheCameraStopsWhereItIsOnceTheHeroIsNoLongerFollowed) {
    CameraWorld w;
    w.heroAt(30);
    w.follow.followedObject = nullptr;
    w.heroAt(40);
    EXPECT_FLOAT_EQ(w.cameraX(), 30);
    w.follow.followedObject = &w.hero;
    // The hero stands at 40, so a follower that still used him would move the camera away from 30.
    destroy(&w.hero);
    w.engine.runFrame(FRAME);
    EXPECT_FLOAT_EQ(w.cameraX(), 30) << "a hero being removed is not followed";
    // Keeps the follower from pointing at the destroyed hero while the world is torn down.
    w.follow.followedObject = nullptr;
}
