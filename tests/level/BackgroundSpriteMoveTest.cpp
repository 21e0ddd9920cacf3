/*
 * Checks how two background pictures standing side by side follow the camera: they take their
 * sprites from the camera's background component and jump past each other when one is left behind.
 * LayerWorld builds the scene and runs one frame, so every test starts with behaviours that are
 * already set up. A test then moves the camera or switches the background, runs another frame so
 * that the pictures can react, and reads their positions and sprites.
 */
#include "config/GameManager.hpp"
#include "level/BackgroundSpriteMove.hpp"
#include "level/GameBackground.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Templates.hpp"
#include "platform/core/Time.hpp"

#include <gtest/gtest.h>

namespace {

constexpr float FRAME = 1 / 60.0f;

/// One background layer: two pictures side by side that name each other as partners.
struct LayerWorld {
    Engine engine;
    Sprite farPicture, nearPicture, waterPicture;
    GameObject& cameraObject = GameObject::create("Main Camera");
    GameBackground* background = nullptr;
    BackgroundSpriteMove* first = nullptr;
    BackgroundSpriteMove* second = nullptr;

    LayerWorld() {
        GameManager::restoreDefaults();
        for (Sprite* s : {&farPicture, &nearPicture, &waterPicture})
            s->rect = {0, 0, 320, 224};
        cameraObject.addComponent<Camera>();
        background = &cameraObject.addComponent<GameBackground>();
        background->world1 = {&farPicture, &nearPicture};
        background->bonus3 = {&waterPicture, &waterPicture};
        // Both pictures exist before either behaviour wakes, as in the scene.
        Templates::instantiate(
            [this](GameObject& layer) {
                GameObject& a = GameObject::create("A", &layer);
                GameObject& b = GameObject::create("B", &layer);
                // The partner starts SEAM_OVERLAP short of the full width of 10, the same spacing
                // a jump must produce later.
                b.transform().setLocalPosition({10 - BackgroundSpriteMove::SEAM_OVERLAP, 0, 0});
                first = &picture(a, b);
                second = &picture(b, a);
            },
            "Layer", {0, 0, 5});
        engine.runFrame(FRAME);
    }
    ~LayerWorld() { GameManager::restoreDefaults(); }

    BackgroundSpriteMove& picture(GameObject& own, GameObject& partner) {
        // Both renderers start with the water picture, so finding farPicture after the first frame
        // proves that the behaviour replaced the sprite.
        own.addComponent<SpriteRenderer>(&waterPicture);
        auto& move = own.addComponent<BackgroundSpriteMove>();
        move.secondBack = &partner;
        move.BackgroundObject = &cameraObject;
        move.isForeground = true;
        return move;
    }
    float x(const BackgroundSpriteMove* p) const { return p->transform().position().x; }
    void cameraAt(float cx) {
        cameraObject.transform().setPositionX(cx);
        engine.runFrame(FRAME);
    }
};

/// Switches the pictures to the water area's from a named callback, as the hero's arrival in a bonus
/// area does at the end of his pipe move.
class SwitchToWater : public Behaviour {
public:
    GameBackground* background = nullptr;
    SwitchToWater() {
        // The pointer is read when the callback runs, not here, so a test may set it after
        // creating the component but must do so before the callback fires.
        callable("Switch", [this] { background->setBonusBackground(Enums::BonusLevelType::Water); });
    }
};

} // namespace

TEST(BackgroundSpriteMove, EachPictureShowsTheChosenPictureOfItsLayer) {
    LayerWorld w;
    EXPECT_FLOAT_EQ(w.first->sizeX, 10);
    EXPECT_FLOAT_EQ(w.first->sizeXSecond, 10);
    EXPECT_EQ(w.first->render->sprite(), &w.farPicture);
    w.background->setBonusBackground(Enums::BonusLevelType::Water);
    w.engine.runFrame(FRAME);
    EXPECT_EQ(w.first->render->sprite(), &w.waterPicture);
    EXPECT_EQ(w.second->render->sprite(), &w.waterPicture);
}

TEST(BackgroundSpriteMove, ASwitchMadeByANamedCallbackShowsInTheSameFrame) {
    LayerWorld w;
    auto& later = GameObject::create("Later").addComponent<SwitchToWater>();
    later.background = w.background;
    later.invoke("Switch", 0);
    // One frame has to be enough, so the pictures must read the background later in the frame than
    // the callback changes it.
    w.engine.runFrame(FRAME);
    EXPECT_EQ(w.first->render->sprite(), &w.waterPicture);
    EXPECT_EQ(w.second->render->sprite(), &w.waterPicture);
}

TEST(BackgroundSpriteMove, APictureLeftBehindLeapfrogsItsPartnerWithAnOverlap) {
    LayerWorld w;
    w.cameraAt(10);
    EXPECT_FLOAT_EQ(w.x(w.first), 0) << "exactly one width away it stays";
    // The left picture at 0 is now 10.5 away, more than its width of 10. Its partner stands at 10
    // - SEAM_OVERLAP, so the jump ends at 20 - 2 * SEAM_OVERLAP.
    w.cameraAt(10.5f);
    EXPECT_FLOAT_EQ(w.x(w.first), w.x(w.second) + 10 - BackgroundSpriteMove::SEAM_OVERLAP);
    EXPECT_EQ(w.first->lastPos, w.first->transform().position());
    w.cameraAt(-1);
    EXPECT_FLOAT_EQ(w.x(w.second), w.x(w.first) - 10 + BackgroundSpriteMove::SEAM_OVERLAP)
        << "going back, the right picture jumps to the left";
}

TEST(BackgroundSpriteMove, PicturesStayPutWhileTheGameIsPaused) {
    LayerWorld w;
    Time::setTimeScale(0);
    w.cameraAt(30);
    w.background->setBonusBackground(Enums::BonusLevelType::Water);
    w.engine.runFrame(FRAME);
    // The time scale is shared by all tests, so it is set back here. No frame follows, so the
    // checks below still see the paused state.
    Time::setTimeScale(1);
    EXPECT_FLOAT_EQ(w.x(w.first), 0);
    EXPECT_EQ(w.first->render->sprite(), &w.farPicture);
}
