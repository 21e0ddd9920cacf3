/*
 * Works out an object's unrotated pixel rectangle and looks up its properties. Both can depend on
 * the tile the object shows: its tile set supplies the alignment, and the tile itself supplies
 * properties the object lacks.
 */
#include "platform/tmx/TmxObject.hpp"

#include "platform/tmx/TmxTileset.hpp"

#include <algorithm>

namespace {

/// Fraction of the width and height by which the origin lies right of and below the top-left.
Vec2 alignmentAnchor(TmxObjectAlignment alignment) {
    switch (alignment) {
    case TmxObjectAlignment::TopLeft:
        return {0, 0};
    case TmxObjectAlignment::Top:
        return {0.5f, 0};
    case TmxObjectAlignment::TopRight:
        return {1, 0};
    case TmxObjectAlignment::Left:
        return {0, 0.5f};
    case TmxObjectAlignment::Center:
        return {0.5f, 0.5f};
    case TmxObjectAlignment::Right:
        return {1, 0.5f};
    case TmxObjectAlignment::Bottom:
        return {0.5f, 1};
    case TmxObjectAlignment::BottomRight:
        return {1, 1};
    // An unspecified alignment counts as bottom-left, the value returned after the switch.
    case TmxObjectAlignment::Unspecified:
    case TmxObjectAlignment::BottomLeft:
        break;
    }
    return {0, 1};
}

Rect pointsBox(float x, float y, const std::vector<Vec2>& points) {
    if (points.empty()) return {x, y, 0, 0};
    // Starts from the first point, not from 0, 0, since the origin need not lie inside the shape.
    // An object at 100, 100 with points 10, 5 and 20, 15 gives 110, 105 with size 10 x 10.
    Vec2 low = points.front(), high = points.front();
    for (Vec2 p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {x + low.x, y + low.y, high.x - low.x, high.y - low.y};
}

} // namespace

Rect TmxObject::pixelRect() const {
    switch (shape) {
    case TmxShape::Polygon:
    case TmxShape::Polyline:
        return pointsBox(x, y, points);
    case TmxShape::Tile: {
        Vec2 anchor = alignmentAnchor(tile ? tile.tileset->objectAlignment : TmxObjectAlignment::Unspecified);
        // A 16 x 32 tile object at 40, 64 with bottom-left alignment has its top-left at 40, 64 -
        // 32 = 32.
        return {x - anchor.x * width, y - anchor.y * height, width, height};
    }
    default:
        return {x, y, width, height};
    }
}

std::string TmxObject::property(std::string_view name) const {
    // The test is whether the object has the property, not whether its text is empty, so an empty
    // value of its own still hides the tile's.
    if (properties.find(name) || !tile) return properties.string(name);
    const TmxTile* own = tile.tileset->tile(tile.id);
    return own ? own->properties.string(name) : std::string();
}
