#pragma once

#include "platform/render/Image.hpp"
#include "platform/core/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxGid.hpp"

/// Where and how a piece of a picture lands on the canvas.
struct CanvasPlacement {
    /// Top-left of the unrotated destination rectangle, in map pixels.
    Vec2 topLeft;
    /// Size of the destination rectangle in pixels (the picture is scaled to it).
    Vec2 size;
    /// Clockwise degrees about `pivot`.
    float rotation = 0;
    Vec2 pivot;
    TmxFlips flips;
    /// 0..1, multiplied with the picture's alpha.
    float opacity = 1;
    /// Multiplied with the picture's colour and alpha.
    TmxColor tint;
};

/// A picture the map is drawn into, covering a rectangle of map pixels. Pictures are sampled
/// nearest-neighbour at pixel centres and blended "source over" without premultiplied alpha, so
/// that opaque tiles at whole pixels land exactly as they are in their tile set.
class MapCanvas {
public:
    /// A transparent canvas of `width` × `height` pixels whose top-left is map pixel `origin`.
    MapCanvas(int width, int height, Vec2 origin) : m_image(width, height), m_origin(origin) {}

    void fill(Rgba color) { m_image.fill(0, 0, m_image.width(), m_image.height(), color); }
    /// Draws the `source` rectangle of `picture` flipped (diagonal first, then horizontal and vertical),
    /// scaled and turned as placed.
    void draw(const Image& picture, const Rect& source, const CanvasPlacement& placement);

    const Image& image() const { return m_image; }
    Image& image() { return m_image; }

private:
    void blend(int x, int y, Rgba color, const CanvasPlacement& placement);

    Image m_image;
    Vec2 m_origin;
};
