#include "platform/tmx/MapCanvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

Vec2 turned(Vec2 p, Vec2 pivot, float degrees) {
    float radians = degrees * DEG_TO_RAD, c = std::cos(radians), s = std::sin(radians);
    Vec2 d = p - pivot;
    return pivot + Vec2{d.x * c - d.y * s, d.x * s + d.y * c};
}

std::uint8_t toByte(float value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

} // namespace

void MapCanvas::draw(const Image& picture, const Rect& source, const CanvasPlacement& placement) {
    if (placement.size.x <= 0 || placement.size.y <= 0 || source.width <= 0 || source.height <= 0) return;
    // The flipped picture is source-sized, with width and height swapped by a diagonal flip.
    Vec2 flippedSize =
        placement.flips.diagonal ? Vec2{source.height, source.width} : Vec2{source.width, source.height};
    std::array<Vec2, 4> corners{placement.topLeft, placement.topLeft + Vec2{placement.size.x, 0},
                                placement.topLeft + placement.size,
                                placement.topLeft + Vec2{0, placement.size.y}};
    Vec2 low{1e30f, 1e30f}, high{-1e30f, -1e30f};
    for (Vec2& corner : corners) {
        corner = turned(corner, placement.pivot, placement.rotation) - m_origin;
        low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
        high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
    }
    int x0 = std::max(0, static_cast<int>(std::floor(low.x))),
        y0 = std::max(0, static_cast<int>(std::floor(low.y)));
    int x1 = std::min(m_image.width(), static_cast<int>(std::ceil(high.x)));
    int y1 = std::min(m_image.height(), static_cast<int>(std::ceil(high.y)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Vec2 centre = turned(Vec2{x + 0.5f, y + 0.5f} + m_origin, placement.pivot, -placement.rotation);
            Vec2 local = centre - placement.topLeft;
            float u = std::floor(local.x * flippedSize.x / placement.size.x);
            float v = std::floor(local.y * flippedSize.y / placement.size.y);
            if (u < 0 || v < 0 || u >= flippedSize.x || v >= flippedSize.y) continue;
            // Undo the flips in reverse order: vertical, horizontal, then the diagonal swap.
            if (placement.flips.vertical) v = flippedSize.y - 1 - v;
            if (placement.flips.horizontal) u = flippedSize.x - 1 - u;
            if (placement.flips.diagonal) std::swap(u, v);
            blend(x, y, picture.pixel(static_cast<int>(source.x + u), static_cast<int>(source.y + v)),
                  placement);
        }
    }
}

void MapCanvas::blend(int x, int y, Rgba color, const CanvasPlacement& placement) {
    const TmxColor& tint = placement.tint;
    float alpha = color.a / 255.0f * placement.opacity * (tint.a / 255.0f);
    if (alpha <= 0) return;
    Rgba under = m_image.pixel(x, y);
    float below = under.a / 255.0f * (1 - alpha);
    float out = alpha + below;
    auto channel = [&](std::uint8_t top, std::uint8_t tintChannel, std::uint8_t bottom) {
        float tinted = top * (tintChannel / 255.0f);
        return toByte((tinted * alpha + bottom * below) / out);
    };
    m_image.setPixel(x, y,
                     {channel(color.r, tint.r, under.r), channel(color.g, tint.g, under.g),
                      channel(color.b, tint.b, under.b), toByte(out * 255)});
}
