#pragma once

#include "platform/ui/UIGraphic.hpp"

/// A frame drawn around its element's rectangle, outside it: a bright band with a dark rim on both
/// sides so that it reads over light and dark pictures alike. Takes no pointer hits. The focus of
/// `UIFocusNavigator` is drawn with it.
class UIFocusFrame : public UIGraphic {
public:
    UIFocusFrame() : UIGraphic(false) { setColor(DEFAULT_COLOR); }

    static constexpr Color DEFAULT_COLOR{1, 0.86f, 0.25f, 1};
    /// Width of the bright band, in the element's units.
    float thickness = 5;
    /// Width of each dark rim, in the element's units.
    float rim = 2;

    void draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) override;
};
