#include "platform/tmx/TileGrid.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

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

TileGrid::TileGrid(const TmxTileLayer& layer, std::shared_ptr<const void> owner, TmxRenderOrder order,
                   const MakeLook& makeLook)
    : m_layer(&layer), m_owner(std::move(owner)), m_order(order) {
    // The cells of each look span a box; its corner cells bound the look's quads.
    struct CellBox {
        int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    };
    std::vector<CellBox> boxes;
    layer.forEachCell(order, [&](int cellX, int cellY, std::uint32_t gid) {
        std::size_t index = m_lookOf.get(gid, [&](std::uint32_t g) {
            m_looks.push_back(makeLook(g));
            boxes.emplace_back();
            return m_looks.size() - 1;
        });
        CellBox& box = boxes[index];
        box = {std::min(box.left, cellX), std::min(box.top, cellY), std::max(box.right, cellX),
               std::max(box.bottom, cellY)};
    });
    TileQuadBox cells, reach;
    for (std::size_t i = 0; i < m_looks.size(); ++i) {
        cells.add(quadAt(m_looks[i], boxes[i].left, boxes[i].bottom));
        cells.add(quadAt(m_looks[i], boxes[i].right, boxes[i].top));
        reach.add(m_looks[i].quad);
    }
    m_bounds = cells.rect();
    m_reach = reach.rect();
}

int TileGrid::columnIndex(float cellX) const {
    return clampedIndex(cellX, m_layer->originX, m_layer->width);
}

int TileGrid::rowIndex(float cellY) const {
    return clampedIndex(cellY, m_layer->originY, m_layer->height);
}
