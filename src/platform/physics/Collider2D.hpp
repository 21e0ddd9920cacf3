#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ColliderLink;
class Rigidbody2D;
class ShapeBuilder;

/// Base of the 2-D colliders. A collider belongs to the rigid body of its object or, when the object
/// has none, of the nearest parent that has one; its shape is placed by its object's transform
/// relative to that body (scale, z rotation and mirroring included). A collider with no body in its
/// parent chain is static geometry: it never moves by itself and meets only colliders that have a body.
///
/// Solid colliders stop each other when at least one body is dynamic and report the first touch to
/// `Behaviour::onCollisionEnter`. A trigger stops nothing and reports enter, stay (every physics step)
/// and leave against any other collider, whatever the body types, unless neither side has a body.
/// Reports go to the behaviours of the collider's object and, when it differs, of its body's object.
/// Disabling the collider, or deactivating or destroying its object, sends no leave report; the overlap
/// is forgotten, so that enabling it again reports a fresh enter.
/// Every member may be called at any time, contact handlers included; changes apply at once.
class Collider2D : public Component {
public:
    ~Collider2D() override;

    /// A disabled collider takes no part in the simulation. Default true.
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    /// A trigger reports overlaps instead of stopping bodies. Default false.
    bool isTrigger() const { return m_isTrigger; }
    void setIsTrigger(bool trigger);

    /// Shift of the shape in the object's local space (scaled, turned and mirrored with the object).
    Vec2 offset() const { return m_offset; }
    void setOffset(Vec2 offset);

    /// Friction coefficient against other solids (default 0.4); takes effect for contacts that begin
    /// afterwards.
    float friction() const { return m_friction; }
    void setFriction(float friction);
    /// Restitution: 0 (default) stops dead, 1 bounces back at full speed. Same caveat as friction.
    float bounciness() const { return m_bounciness; }
    void setBounciness(float bounciness);

    /// The body this collider belongs to, or nullptr for static geometry without one. After the object
    /// is moved under another parent this follows at the next physics step.
    Rigidbody2D* attachedRigidbody() const;
    /// The object's tag and physics layer (contact handlers compare the other side's).
    const std::string& tag() const;
    bool compareTag(std::string_view tag) const;
    int layer() const;

    /// Axis-aligned world rectangle around the shape as the transform places it now.
    Rect bounds() const;

protected:
    Collider2D();

    /// Derived colliders call this after their geometry changed; the fixtures are rebuilt at once.
    void shapeChanged();
    /// Adds the collider's shapes, in its object's local space, offset included.
    virtual void addShapes(ShapeBuilder& builder) const = 0;
    /// Points of the shape in local space, offset included (for `bounds`).
    virtual std::vector<Vec2> outlinePoints() const = 0;

    void onAttached() override;
    void onActiveChanged(bool active) override;
    void onDetached() override;

private:
    friend class ColliderLink;

    std::unique_ptr<ColliderLink> m_link;
    Vec2 m_offset;
    float m_friction = 0.4f;
    float m_bounciness = 0;
    bool m_enabled = true;
    bool m_isTrigger = false;
};
