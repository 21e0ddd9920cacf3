#pragma once

#include "platform/render/Sprite.hpp"
#include "platform/ui/UIGraphic.hpp"

/// Widths of a sliced picture's edges, in the sprite's pixels.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
};

/// A picture over its element's rectangle, tinted by its colour; without a sprite, a rectangle of the
/// colour. Simple images stretch the sprite over the rectangle; sliced ones keep the corners at their
/// size (one canvas unit per sprite pixel), stretch the edges along and the middle both ways, so
/// panels and buttons of any size keep crisp frames. Takes pointer hits by default.
class UIImage : public UIGraphic {
public:
    enum class Type { Simple, Sliced };

    explicit UIImage(const Sprite* sprite = nullptr) : UIGraphic(true), m_sprite(sprite) {}

    /// The picture; nullptr draws a plain rectangle of the colour.
    const Sprite* sprite() const { return m_sprite; }
    void setSprite(const Sprite* sprite) { m_sprite = sprite; }
    Type type() const { return m_type; }
    /// Slices the sprite with these edge widths.
    void setSliced(SliceBorder border) {
        m_type = Type::Sliced;
        m_border = border;
    }
    void setSimple() { m_type = Type::Simple; }
    const SliceBorder& border() const { return m_border; }

    void draw(Renderer2D& renderer, const Rect& pixels, float unitPixels) override;

private:
    void drawSliced(Renderer2D& renderer, const Rect& pixels, float unitPixels, Color color);

    const Sprite* m_sprite;
    Type m_type = Type::Simple;
    SliceBorder m_border;
};
