/*
 * Finds which columns and rows of a tile layer hold tiles and how far the tiles' pictures reach
 * out of their cells, and combines the two into a bounding rectangle. The constructor scans the
 * cells; the reach grows with each look added, so bounds and visits by area are right only once
 * the looks are in. Rows count downwards while world y points up, hence the negated rows.
 */
#include "platform/tmx/TileGrid.hpp"

#include "platform/tmx/TmxIdRange.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Turns a map coordinate into a grid index: 3.7 with origin 1 gives 2. `size` itself can be
// returned, as an excluded end. The limits are tested as floats because converting an out-of-range
// float to int is undefined.
int clampedIndex(float cell, int origin, int size) {
    float index = std::floor(cell) - static_cast<float>(origin);
    if (!(index > 0)) return 0;
    return index < static_cast<float>(size) ? static_cast<int>(index) : size;
}

} // namespace

void TileQuadBox::add(const TileQuad& quad) {
    Vec2 top = quad.position + quad.size;
    m_low =
        m_any ? Vec2{std::min(m_low.x, quad.position.x), std::min(m_low.y, quad.position.y)} : quad.position;
    m_high = m_any ? Vec2{std::max(m_high.x, top.x), std::max(m_high.y, top.y)} : top;
    m_any = true;
}

TileGrid::TileGrid(const TmxTileLayer& layer, std::shared_ptr<const void> owner, TmxRenderOrder order)
    : m_layer(&layer), m_owner(std::move(owner)), m_order(order) {
    // Full rows, the usual case, are settled by their first and last cells; empty rows are passed over
    // eight cells at a time.
    auto filled = [](std::uint32_t gid) { return gid != 0; };
    for (int row = 0; row < layer.height; ++row) {
        const std::uint32_t* line = layer.gids.data() + static_cast<std::size_t>(row) * layer.width;
        const std::uint32_t* end = line + layer.width;
        if (*line == 0 && TmxIdRange::of({line, end}).highest == 0) continue;
        const std::uint32_t* first = std::find_if(line, end, filled);
        // Searches backwards but no further than `first`: with no other filled cell the search
        // stops at its end, whose base is `first + 1`, so `last` becomes `first`.
        const std::uint32_t* last =
            std::find_if(std::make_reverse_iterator(end), std::make_reverse_iterator(first + 1), filled)
                .base() -
            1;
        int left = layer.originX + static_cast<int>(first - line);
        int right = layer.originX + static_cast<int>(last - line);
        m_left = m_anyTile ? std::min(m_left, left) : left;
        m_right = m_anyTile ? std::max(m_right, right) : right;
        // Rows come from the top, so the first filled one stays the top and the latest is the
        // bottom.
        m_top = m_anyTile ? m_top : layer.originY + row;
        m_bottom = layer.originY + row;
        m_anyTile = true;
    }
}

void TileGrid::addLook(std::uint32_t id, const TileLook& look) {
    m_looks.get(id, [&](std::uint32_t) { return look; });
    // The turned quad counts even if no cell is flipped diagonally, which can only make the reach
    // larger.
    TileQuad turned = look.quad;
    turned.position = look.turnedPosition;
    turned.size = look.turnedSize;
    m_reach.add(look.quad);
    m_reach.add(turned);
}

Rect TileGrid::bounds() const {
    if (!m_anyTile) return {};
    // Every quad lies in its look's reach moved to its cell, so the outermost cells bound them all.
    Rect reach = m_reach.rect();
    float left = reach.x + static_cast<float>(m_left);
    // For a reach from y -1 to 1 and rows 0 to 3, bottom is -4 and top is 1.
    float bottom = reach.y - static_cast<float>(m_bottom);
    float right = reach.x + reach.width + static_cast<float>(m_right);
    float top = reach.y + reach.height - static_cast<float>(m_top);
    return {left, bottom, right - left, top - bottom};
}

int TileGrid::columnIndex(float cellX) const {
    return clampedIndex(cellX, m_layer->originX, m_layer->width);
}

int TileGrid::rowIndex(float cellY) const {
    return clampedIndex(cellY, m_layer->originY, m_layer->height);
}
