/*
 * Drives a slider through its pointer and value calls and checks the value, the bar, the knob's
 * anchors and the change callback together. Handlers are called directly with local positions, so
 * no frame is run and no canvas layout is waited for. Callback values gather in one list per
 * world, which shows both what was reported and what was kept quiet.
 */
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/RectTransform.hpp"
#include "platform/ui/UIImage.hpp"
#include "platform/ui/UIProgressBar.hpp"
#include "platform/ui/UISlider.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

/// A 200 units wide slider with its bar and knob, in the middle of a canvas.
struct SliderWorld {
    Engine engine;
    GameObject& canvas = GameObject::create("Canvas");
    RectTransform& track = RectTransform::create("Track", &canvas);
    RectTransform& fill = RectTransform::create("Fill", &track.gameObject());
    RectTransform& knob = RectTransform::create("Knob", &track.gameObject());
    UIProgressBar* bar = nullptr;
    UISlider* slider = nullptr;
    std::vector<float> heard;

    SliderWorld() {
        canvas.addComponent<Canvas>();
        track.setSizeDelta({200, 20});
        track.gameObject().addComponent<UIImage>();
        bar = &track.gameObject().addComponent<UIProgressBar>();
        bar->setFill(&fill);
        slider = &track.gameObject().addComponent<UISlider>();
        slider->setBar(bar);
        slider->setKnob(&knob);
        // The callback captures `this`, so a SliderWorld must stay where it was built and not be
        // copied.
        slider->onValueChanged([this](float value) { heard.push_back(value); });
    }
    /// A finger at `x` units from the slider's middle (its pivot).
    static PointerData fingerAt(float x) {
        PointerData pointer;
        pointer.localPosition = {x, 0};
        return pointer;
    }
};

} // namespace

TEST(UISlider, AFingerSetsTheValueFromWhereItIsAcrossTheTrackAndMovesBarAndKnob) {
    SliderWorld world;
    // The track runs from -100 to 100 around its pivot, so -50 gives (-50 + 100) / 200 = 0.25.
    world.slider->onPointerDown(SliderWorld::fingerAt(-50));
    EXPECT_FLOAT_EQ(world.slider->value(), 0.25f);
    EXPECT_FLOAT_EQ(world.bar->value(), 0.25f);
    EXPECT_FLOAT_EQ(world.knob.anchorMin().x, 0.25f);
    EXPECT_FLOAT_EQ(world.knob.anchorMax().x, 0.25f);
    world.slider->onDrag(SliderWorld::fingerAt(400));
    EXPECT_FLOAT_EQ(world.slider->value(), 1) << "beyond the right end";
    world.slider->onDrag(SliderWorld::fingerAt(400));
    EXPECT_EQ(world.heard, (std::vector<float>{0.25f, 1})) << "only changes are told";
}

TEST(UISlider, NudgesStayWithinTheTrackAndSetValueTellsNobody) {
    SliderWorld world;
    world.slider->setValue(0.95f);
    EXPECT_TRUE(world.heard.empty());
    // 0.95 + 0.1 is held at 1, then 1 - 2 at 0; the callback hears the held values.
    world.slider->nudge(0.1f);
    world.slider->nudge(-2);
    EXPECT_EQ(world.heard, (std::vector<float>{1, 0}));
    // The value is 0 already, and NaN must not replace it.
    world.slider->setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(world.slider->value(), 0);
}
