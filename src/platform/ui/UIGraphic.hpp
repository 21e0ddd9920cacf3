#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Tintable.hpp"

class Renderer2D;

/// Base of what a UI element draws (images, texts): a colour, an enabled flag and whether it takes
/// pointer hits. A canvas draws every enabled graphic of each element, in the order they were added,
/// over the element's rectangle. Needs a RectTransform on the same object.
class UIGraphic : public Component, public Tintable {
public:
    /// A disabled graphic neither draws nor takes pointer hits.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    /// Whether pointer presses stop at this graphic (and reach the pointer handlers of its element
    /// and its parents) instead of passing through to what lies below.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }

    /// The graphic's colour and alpha; alpha and colour tweens and animators write it.
    Color tint() const override { return m_color; }
    void setTint(Color color) override { m_color = color; }
    Color color() const { return m_color; }
    void setColor(Color color) { m_color = color; }
    /// Draws over `pixels` (screen pixels from the top-left, y down); `unitPixels` is the number of
    /// screen pixels of one of the element's units (for font sizes and borders).
    virtual void draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) = 0;

protected:
    explicit UIGraphic(bool raycastTarget) : m_raycastTarget(raycastTarget) {}
    /// The colour to draw with: `color` times the look of the nearest button at or above the element
    /// (pressed, greyed), kept apart so that the look does not fight code and tweens setting `color`.
    Color drawnColor() const;

private:
    Color m_color = Color::white();
    bool m_enabled = true;
    bool m_raycastTarget;
};
