/*
 * Stores a non-negative local size and supplies the box to the physics shapes and its corners to
 * the bounds; changes go through `shapeChanged`.
 */
#include "platform/physics/BoxCollider2D.hpp"

#include "platform/physics/ShapeBuilder.hpp"
#include "platform/core/Transform.hpp"

#include <cmath>

namespace {
Vec2 absolute(Vec2 v) {
    return {std::abs(v.x), std::abs(v.y)};
}
} // namespace

BoxCollider2D::BoxCollider2D(Vec2 size, Vec2 offset) : m_size(absolute(size)) {
    setOffset(offset);
}

void BoxCollider2D::setSize(Vec2 size) {
    const Vec2 s = absolute(size);
    // An equal size, including one differing only in sign, avoids rebuilding the fixtures.
    if (s == m_size) return;
    m_size = s;
    shapeChanged();
}

Vec2 BoxCollider2D::worldSize() const {
    const Vec3 scale = transform().lossyScale();
    return {m_size.x * std::abs(scale.x), m_size.y * std::abs(scale.y)};
}

void BoxCollider2D::addShapes(ShapeBuilder& builder) const {
    builder.addBox(offset(), m_size);
}

std::vector<Vec2> BoxCollider2D::outlinePoints() const {
    const Vec2 h = m_size / 2, c = offset();
    // Size (2, 1) without offset gives corners from (-1, -0.5) to (1, 0.5).
    return {c + Vec2{-h.x, -h.y}, c + Vec2{h.x, -h.y}, c + Vec2{h.x, h.y}, c + Vec2{-h.x, h.y}};
}
