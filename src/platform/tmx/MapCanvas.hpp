#pragma once

#include "platform/render/Image.hpp"
#include "platform/core/Math.hpp"
#include "platform/tmx/TmxColor.hpp"
#include "platform/tmx/TmxGid.hpp"

#include <vector>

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

/// Pixels of the whole picture: columns `x0` to `x1` and rows `y0` to `y1`, ends excluded.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

/// Draws into a band of rows of a picture the map is drawn into, the picture covering a rectangle of
/// map pixels. Pictures are sampled nearest-neighbour at pixel centres and blended "source over"
/// without premultiplied alpha, so that opaque tiles at whole pixels land exactly as they are in their
/// tile set. A pixel comes out the same whichever band it is drawn in.
class MapCanvas {
public:
    /// A canvas over `band`, which holds the rows from row `firstRow` of a picture whose top-left is
    /// map pixel `origin`. The band must outlive the canvas.
    MapCanvas(Image& band, Vec2 origin, int firstRow = 0)
        : m_band(band), m_origin(origin), m_firstRow(firstRow) {}

    void fill(Rgba color) { m_band.fill(0, 0, m_band.width(), m_band.height(), color); }
    /// Draws the `source` rectangle of `picture` flipped (diagonal first, then horizontal and vertical),
    /// scaled and turned as placed.
    void draw(const Image& picture, const Rect& source, const CanvasPlacement& placement);
    /// The pixels of a picture whose top-left is map pixel `origin` that a placement may cover, not
    /// limited to the picture; empty when it covers nothing.
    static PixelBox reach(const CanvasPlacement& placement, Vec2 origin);

private:
    class Sampler;

    void drawStraight(const Sampler& sampler, const CanvasPlacement& placement, const PixelBox& box);
    void drawTurned(const Sampler& sampler, const CanvasPlacement& placement, const PixelBox& box);
    Rgba* row(int y) { return reinterpret_cast<Rgba*>(m_band.data()) + (y - m_firstRow) * m_band.width(); }

    Image& m_band;
    Vec2 m_origin;
    int m_firstRow;
    /// Picture column or row per canvas column and row of a drawing that is not turned.
    std::vector<int> m_columns, m_rows;
};
