#include "PlayerWorld.hpp"

#include <vector>

using namespace playertest;

namespace {

/// The hero's world with two background layers under the camera, as the level has them.
struct ScrollingWorld : PlayerWorld {
    GameObject& far = GameObject::create("Background1", &cameraObject);
    GameObject& near = GameObject::create("Background2", &cameraObject);

    ScrollingWorld() {
        follow.background1 = &far;
        follow.background2 = &near;
    }
};

float drawnX(const GameObject& object) {
    return object.transform().drawnPosition().x;
}

} // namespace

TEST(PlayerDrawnMotion, ARunningHeroIsDrawnAnEvenStepFurtherEachFrameAndStaysPutOnScreen) {
    ScrollingWorld world;
    PlayerController& hero = world.standingHero(20);
    world.press(Key::Z);
    world.press(Key::Right);
    world.seconds(1);
    ASSERT_NEAR(hero.GetXVelocity(), hero.moveVelocityFast, 1.5f) << "running (the drag takes a little off)";
    const GameObject& body = hero.gameObject();
    const float onScreen = drawnX(body) - drawnX(world.cameraObject);
    std::vector<float> hero_, far_, near_;
    int stillFrames = 0;
    for (int frame = 0; frame < 30; ++frame) {
        const float x = drawnX(body), farX = drawnX(world.far), nearX = drawnX(world.near);
        const float played = PlayerWorld::at(hero).x;
        world.frames(1);
        hero_.push_back(drawnX(body) - x);
        far_.push_back(drawnX(world.far) - farX);
        near_.push_back(drawnX(world.near) - nearX);
        if (PlayerWorld::at(hero).x == played) ++stillFrames;
        EXPECT_NEAR(drawnX(body) - drawnX(world.cameraObject), onScreen, 1e-3f) << "frame " << frame;
    }
    EXPECT_GE(stillFrames, 4) << "as played he stands still in every sixth frame";
    for (std::size_t i = 1; i < hero_.size(); ++i) {
        EXPECT_NEAR(hero_[i], hero_[0], 2e-3f) << "frame " << i;
        EXPECT_NEAR(far_[i], far_[0], 2e-3f) << "far background, frame " << i;
        EXPECT_NEAR(near_[i], near_[0], 2e-3f) << "near background, frame " << i;
    }
    EXPECT_NEAR(hero_[0], hero.GetXVelocity() / 60, 0.01f);
    // The layers scroll slower than the view: the far one barely moves in the world.
    EXPECT_NEAR(far_[0], hero_[0] * (1 - world.follow.backgroundSpeed), 2e-3f);
    EXPECT_NEAR(near_[0], hero_[0] * (1 - world.follow.foregroundSpeed), 2e-3f);
}
