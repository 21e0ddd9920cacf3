/*
 * Stores loops and polylines in local space exactly as given, and calls `shapeChanged` after each
 * edit. Mapping, cleaning and dropping of bad outlines are left to `ShapeBuilder`, so the getters
 * return the raw points.
 */
#include "platform/physics/PolygonCollider2D.hpp"

#include "platform/physics/ShapeBuilder.hpp"

void PolygonCollider2D::setLoops(std::vector<Points> loops) {
    m_loops = std::move(loops);
    shapeChanged();
}

void PolygonCollider2D::addLoop(Points loop) {
    m_loops.push_back(std::move(loop));
    shapeChanged();
}

void PolygonCollider2D::addPolyline(Points line) {
    m_polylines.push_back(std::move(line));
    shapeChanged();
}

void PolygonCollider2D::clear() {
    m_loops.clear();
    m_polylines.clear();
    shapeChanged();
}

void PolygonCollider2D::addShapes(ShapeBuilder& builder) const {
    builder.addLoops(m_loops, offset());
    for (const auto& line : m_polylines)
        builder.addPolyline(line, offset());
}

// Points are still local, but shifted by `offset()` as in `addShapes`.
std::vector<Vec2> PolygonCollider2D::outlinePoints() const {
    std::vector<Vec2> points;
    for (const auto* group : {&m_loops, &m_polylines})
        for (const auto& line : *group)
            for (Vec2 p : line)
                points.push_back(p + offset());
    return points;
}
