#include "platform/tmx/MapCanvas.hpp"

#include "platform/core/PortableMath.hpp"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

/// Marks a canvas column or row that samples nothing of the picture.
constexpr int MISSED = INT_MIN;
/// Pixel coordinates stay well inside `int`, whatever a placement says.
constexpr float FARTHEST = 1 << 30;

/// A turn about a pivot, its cosine and sine worked out once.
struct Turn {
    Turn(Vec2 about, float degrees) : pivot(about) {
        const PortableMath::SinCos turn = PortableMath::sinCosDegrees(degrees);
        c = turn.cos;
        s = turn.sin;
    }

    Vec2 operator()(Vec2 p) const {
        Vec2 d = p - pivot;
        return pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
    }

    Vec2 pivot;
    float c, s;
};

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

int pixelCoordinate(float value) {
    return static_cast<int>(std::clamp(value, -FARTHEST, FARTHEST));
}

/// "Source over" with the placement's opacity and tint, in floating point.
class Blend {
public:
    explicit Blend(const CanvasPlacement& placement)
        : m_opacity(placement.opacity), m_tint(placement.tint),
          m_copies(placement.opacity == 1 && placement.tint == TmxColor{}), m_skipsClear(alphaOf(0) <= 0) {}

    void operator()(Rgba& under, const Rgba& color) const {
        // What the sums below give for an opaque pixel drawn plainly: the pixel itself.
        if (m_copies && color.a == 255) {
            under = color;
            return;
        }
        if (color.a == 0 && m_skipsClear) return;
        float alpha = alphaOf(color.a);
        if (alpha <= 0) return;
        float below = under.a / 255.0f * (1 - alpha);
        float out = alpha + below;
        auto channel = [&](std::uint8_t top, std::uint8_t tintChannel, std::uint8_t bottom) {
            float tinted = top * (tintChannel / 255.0f);
            return toByte((tinted * alpha + bottom * below) / out);
        };
        under = {channel(color.r, m_tint.r, under.r), channel(color.g, m_tint.g, under.g),
                 channel(color.b, m_tint.b, under.b), toByte(out * 255)};
    }

    /// Blends `count` pixels of a picture row onto as many of a canvas row.
    void row(Rgba* under, const Rgba* colors, int count) const {
        if (m_copies && std::all_of(colors, colors + count, [](const Rgba& c) { return c.a == 255; })) {
            std::memcpy(under, colors, sizeof(Rgba) * static_cast<std::size_t>(count));
            return;
        }
        for (int i = 0; i < count; ++i)
            (*this)(under[i], colors[i]);
    }

private:
    float alphaOf(std::uint8_t a) const { return a / 255.0f * m_opacity * (m_tint.a / 255.0f); }

    float m_opacity;
    TmxColor m_tint;
    bool m_copies;
    bool m_skipsClear;
};

} // namespace

/// Which picture pixel the centre of a canvas pixel shows. "Across" is the flipped picture's x,
/// "down" its y; a diagonal flip makes across the picture's y and down its x.
class MapCanvas::Sampler {
public:
    Sampler(const Image& picture, const Rect& source, const CanvasPlacement& placement, Vec2 origin)
        : m_picture(picture), m_source(source), m_placement(placement), m_origin(origin),
          m_inverse(placement.pivot, -placement.rotation),
          m_flipped(placement.flips.diagonal ? Vec2{source.height, source.width}
                                             : Vec2{source.width, source.height}) {}

    /// True when the drawing is not turned: every pixel of a canvas column then falls on the same
    /// spot across, and every pixel of a row on the same spot down.
    bool straight() const {
        return m_inverse.c == 1 && m_inverse.s == 0 && std::isfinite(m_inverse.pivot.x) &&
               std::isfinite(m_inverse.pivot.y);
    }

    /// Where the centre of canvas pixel (x, y) falls in the flipped picture, in whole pixels.
    Vec2 spot(int x, int y) const {
        Vec2 centre = m_inverse(Vec2{x + 0.5f, y + 0.5f} + m_origin);
        Vec2 local = centre - m_placement.topLeft;
        return {std::floor(local.x * m_flipped.x / m_placement.size.x),
                std::floor(local.y * m_flipped.y / m_placement.size.y)};
    }

    bool acrossInside(float u) const { return !(u < 0 || u >= m_flipped.x); }
    bool downInside(float v) const { return !(v < 0 || v >= m_flipped.y); }

    /// The picture coordinate a spot across shows, the flips undone (vertical, horizontal, then the
    /// diagonal swap); -1 outside the picture.
    int across(float u) const {
        if (m_placement.flips.horizontal) u = m_flipped.x - 1 - u;
        return m_placement.flips.diagonal ? inside(m_source.y + u, m_picture.height())
                                          : inside(m_source.x + u, m_picture.width());
    }
    int down(float v) const {
        if (m_placement.flips.vertical) v = m_flipped.y - 1 - v;
        return m_placement.flips.diagonal ? inside(m_source.x + v, m_picture.width())
                                          : inside(m_source.y + v, m_picture.height());
    }

    bool diagonal() const { return m_placement.flips.diagonal; }
    /// The first pixel of a picture row.
    const Rgba* pictureRow(int y) const {
        return reinterpret_cast<const Rgba*>(m_picture.data()) +
               static_cast<std::size_t>(y) * m_picture.width();
    }

    /// The picture pixel at coordinates from `across` and `down`; transparent outside the picture.
    Rgba texel(int across, int down) const {
        int x = m_placement.flips.diagonal ? down : across, y = m_placement.flips.diagonal ? across : down;
        if (x < 0 || y < 0) return {};
        return pictureRow(y)[x];
    }

private:
    static int inside(float coordinate, int length) {
        int c = static_cast<int>(coordinate);
        return c >= 0 && c < length ? c : -1;
    }

    const Image& m_picture;
    const Rect& m_source;
    const CanvasPlacement& m_placement;
    Vec2 m_origin;
    Turn m_inverse;
    Vec2 m_flipped;
};

PixelBox MapCanvas::reach(const CanvasPlacement& placement, Vec2 origin) {
    if (placement.size.x <= 0 || placement.size.y <= 0) return {};
    Turn turn(placement.pivot, placement.rotation);
    std::array<Vec2, 4> corners{placement.topLeft, placement.topLeft + Vec2{placement.size.x, 0},
                                placement.topLeft + placement.size,
                                placement.topLeft + Vec2{0, placement.size.y}};
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (Vec2& corner : corners) {
        corner = turn(corner) - origin;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    return {pixelCoordinate(std::floor(low.x)), pixelCoordinate(std::floor(low.y)),
            pixelCoordinate(std::ceil(high.x)), pixelCoordinate(std::ceil(high.y))};
}

void MapCanvas::draw(const Image& picture, const Rect& source, const CanvasPlacement& placement) {
    if (source.width <= 0 || source.height <= 0) return;
    PixelBox box = reach(placement, m_origin);
    box = {std::max(0, box.x0), std::max(m_firstRow, box.y0), std::min(m_band.width(), box.x1),
           std::min(m_firstRow + m_band.height(), box.y1)};
    if (box.empty()) return;
    Sampler sampler(picture, source, placement, m_origin);
    if (sampler.straight())
        drawStraight(sampler, placement, box);
    else
        drawTurned(sampler, placement, box);
}

// Not turned: the spots of the box's columns and rows are worked out once each.
void MapCanvas::drawStraight(const Sampler& sampler, const CanvasPlacement& placement, const PixelBox& box) {
    m_columns.resize(static_cast<std::size_t>(box.x1 - box.x0));
    m_rows.resize(static_cast<std::size_t>(box.y1 - box.y0));
    for (int x = box.x0; x < box.x1; ++x) {
        float u = sampler.spot(x, box.y0).x;
        m_columns[x - box.x0] = sampler.acrossInside(u) ? sampler.across(u) : MISSED;
    }
    for (int y = box.y0; y < box.y1; ++y) {
        float v = sampler.spot(box.x0, y).y;
        m_rows[y - box.y0] = sampler.downInside(v) ? sampler.down(v) : MISSED;
    }
    Blend blend(placement);
    // Most tiles land unscaled and unflipped: each canvas row then shows a stretch of a picture row.
    int width = box.x1 - box.x0;
    bool stretch = !sampler.diagonal() && m_columns[0] >= 0;
    for (int i = 1; stretch && i < width; ++i)
        stretch = m_columns[i] == m_columns[0] + i;
    for (int y = box.y0; y < box.y1; ++y) {
        int down = m_rows[y - box.y0];
        if (down == MISSED) continue;
        Rgba* out = row(y);
        if (stretch && down >= 0) {
            blend.row(out + box.x0, sampler.pictureRow(down) + m_columns[0], width);
            continue;
        }
        for (int x = box.x0; x < box.x1; ++x) {
            int across = m_columns[x - box.x0];
            if (across != MISSED) blend(out[x], sampler.texel(across, down));
        }
    }
}

void MapCanvas::drawTurned(const Sampler& sampler, const CanvasPlacement& placement, const PixelBox& box) {
    Blend blend(placement);
    for (int y = box.y0; y < box.y1; ++y) {
        Rgba* out = row(y);
        for (int x = box.x0; x < box.x1; ++x) {
            Vec2 spot = sampler.spot(x, y);
            if (sampler.acrossInside(spot.x) && sampler.downInside(spot.y))
                blend(out[x], sampler.texel(sampler.across(spot.x), sampler.down(spot.y)));
        }
    }
}
