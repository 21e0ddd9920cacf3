#pragma once

#include "platform/core/Component.hpp"
#include "platform/ui/PointerHandler.hpp"

#include <functional>
#include <vector>

class RectTransform;
class UIProgressBar;

/// A horizontal slider over its element: a finger pressing or dragging sets the value from where it
/// is across the element's rectangle (left edge 0, right edge 1). The value shows as the share of a
/// progress bar and as the place of a knob, whose horizontal anchors are set to the value. Put it on
/// an element with a graphic that takes hits (the track image).
class UISlider : public Component, public PointerHandler {
public:
    /// The value, 0 to 1.
    float value() const { return m_value; }
    /// Sets the value (clamped to 0..1, not a number reads as 0) without telling the listeners.
    void setValue(float value);
    /// Moves the value by `delta` (clamped) and tells the listeners when it changed (keys, pad).
    void nudge(float delta);
    /// Calls `action` with the new value whenever a finger or `nudge` changes it.
    void onValueChanged(std::function<void(float)> action);

    /// The bar that shows the value; it must live as long as the slider (a child of it).
    void setBar(UIProgressBar* bar);
    /// The knob, a child element placed at the value across the slider.
    void setKnob(RectTransform* knob);

    void onPointerDown(const PointerData& pointer) override;
    void onDrag(const PointerData& pointer) override;

private:
    void follow(const PointerData& pointer);
    void change(float value);
    void show();

    float m_value = 0;
    UIProgressBar* m_bar = nullptr;
    RectTransform* m_knob = nullptr;
    std::vector<std::function<void(float)>> m_actions;
};
