/*
 * Holds a collider's settings and passes changes to its `ColliderLink`, which owns the simulation
 * side. The link is created on attachment and removed on detachment; without one, setters just
 * store values, which are used when fixtures are built later. Shape, offset and trigger changes
 * rebuild fixtures, while friction and bounciness are updated in place.
 */
#include "platform/physics/Collider2D.hpp"

#include "platform/physics/ColliderLink.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
    // Only when the engine went first: its world, and every fixture with it, is gone already.
    if (!Engine::exists()) (void)m_link.release();
}

void Collider2D::onAttached() {
    m_link = std::make_unique<ColliderLink>(Engine::instance().physics().impl(), *this);
    m_link->refresh();
}

void Collider2D::onActiveChanged(bool) {
    if (m_link) m_link->refresh();
}

void Collider2D::onDetached() {
    if (Engine::exists()) m_link.reset();
}

void Collider2D::setEnabled(bool enabled) {
    m_enabled = enabled;
    if (m_link) m_link->refresh();
}

void Collider2D::setIsTrigger(bool trigger) {
    if (trigger == m_isTrigger) return;
    m_isTrigger = trigger;
    shapeChanged();
}

void Collider2D::setOffset(Vec2 offset) {
    if (offset == m_offset) return;
    m_offset = offset;
    shapeChanged();
}

void Collider2D::setFriction(float friction) {
    m_friction = std::max(0.0f, friction);
    if (m_link) m_link->applyMaterial();
}

void Collider2D::setBounciness(float bounciness) {
    m_bounciness = std::max(0.0f, bounciness);
    if (m_link) m_link->applyMaterial();
}

void Collider2D::shapeChanged() {
    if (m_link) m_link->rebuild();
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // The link has a body only while the collider is simulated; otherwise the parent chain is
    // searched.
    if (m_link && m_link->body()) return m_link->body()->rigidbody();
    return gameObject().getComponentInParent<Rigidbody2D>();
}

const std::string& Collider2D::tag() const {
    return gameObject().tag();
}

bool Collider2D::compareTag(std::string_view tag) const {
    return gameObject().compareTag(tag);
}

int Collider2D::layer() const {
    return gameObject().layer();
}

// Transforms each outline point and takes the extremes, so a 1 × 1 box turned by 45 degrees yields
// a square about 1.414 wide.
Rect Collider2D::bounds() const {
    const Affine& world = transform().worldMatrix();
    const auto points = outlinePoints();
    // Without points the infinite starting limits would remain, so an empty rectangle at the
    // object's position is returned.
    if (points.empty()) return {world.t.x, world.t.y, 0, 0};
    Vec2 low{INFINITY, INFINITY}, high{-INFINITY, -INFINITY};
    for (Vec2 p : points) {
        const Vec3 w = world.apply(Vec3(p));
        low = {std::min(low.x, w.x), std::min(low.y, w.y)};
        high = {std::max(high.x, w.x), std::max(high.y, w.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}
