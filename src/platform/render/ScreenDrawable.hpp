#pragma once

#include <vector>

class Renderer2D;

/// Something drawn over the world in screen pixels: the UI canvases. It is registered while it exists
/// and decides itself whether it shows (an inactive canvas draws nothing).
class ScreenDrawable {
public:
    virtual ~ScreenDrawable();
    ScreenDrawable(const ScreenDrawable&) = delete;
    ScreenDrawable& operator=(const ScreenDrawable&) = delete;

    /// Draws after the world, at frame step 7, into the screen: pixels from its top-left, y downward,
    /// `renderer.targetSize()` of them. Must not create or destroy objects.
    virtual void drawScreen(Renderer2D& renderer) = 0;
    /// Lower orders are drawn first (under higher ones); equal orders in creation order.
    virtual int screenOrder() const { return 0; }

    /// Every drawable, in drawing order.
    static std::vector<ScreenDrawable*> inDrawingOrder();

protected:
    ScreenDrawable();
};
