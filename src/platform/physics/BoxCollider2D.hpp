#pragma once

#include "platform/physics/Collider2D.hpp"

/// A box collider: a rectangle of `size` centred on the collider's offset in the object's local space.
class BoxCollider2D : public Collider2D {
public:
    /// A 1 × 1 box.
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size, Vec2 offset = {});

    /// Size in the object's local space, before any scale: what the object's template set.
    Vec2 size() const { return m_size; }
    /// Negative components are taken as their absolute value.
    void setSize(Vec2 size);
    /// Size in world units: `size` times the object's world scale (signs dropped).
    Vec2 worldSize() const;

protected:
    void addShapes(ShapeBuilder& builder) const override;
    std::vector<Vec2> outlinePoints() const override;

private:
    Vec2 m_size{1, 1};
};
