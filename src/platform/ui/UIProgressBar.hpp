#pragma once

#include "platform/core/Component.hpp"

class RectTransform;

/// A bar filled from the left by a value from 0 to 1 (the loading screen's slider): it sets the
/// horizontal anchors of its fill element to 0 and the value, so the fill, stretched between its
/// anchors, covers that share of the bar. Give the fill element zero horizontal edge offsets and the
/// bar's own element as parent.
class UIProgressBar : public Component {
public:
    /// The element that shows the filled part; nullptr shows nothing. It must live as long as the bar
    /// (a child of it).
    RectTransform* fill() const { return m_fill; }
    void setFill(RectTransform* fill);
    /// The filled share, clamped to 0..1 (not a number reads as 0).
    float value() const { return m_value; }
    void setValue(float value);

private:
    void apply();

    RectTransform* m_fill = nullptr;
    float m_value = 0;
};
