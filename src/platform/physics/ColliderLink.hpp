#pragma once

#include "platform/core/Affine2.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <memory>
#include <vector>

class Collider2D;
class PhysicsBody;
class Rigidbody2D;
class Transform;

/// The physics side of one collider: the body it belongs to (an implicit static one when no rigid body
/// is found up the chain), its fixtures and what they were built from. The fixtures exist while the
/// collider is enabled and its object is active; they are reshaped when the collider's placement
/// relative to its body (a turn, scale, mirroring, a child's own transform) changes, and rebuilt when
/// its geometry does.
class ColliderLink {
public:
    ColliderLink(PhysicsWorld::Impl& world, Collider2D& collider);
    /// Leaves the simulation without reports.
    ~ColliderLink();
    ColliderLink(const ColliderLink&) = delete;
    ColliderLink& operator=(const ColliderLink&) = delete;

    static ColliderLink& of(const b2Fixture& fixture) {
        return *reinterpret_cast<ColliderLink*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
    }

    /// The link of an attached collider.
    static ColliderLink& of(const Collider2D& collider);

    Collider2D& collider() const { return *m_collider; }
    /// Creation order of the collider; orders reports.
    uint32_t id() const { return m_id; }
    /// The body the fixtures are on, nullptr outside the simulation.
    PhysicsBody* body() const { return m_body; }
    const std::vector<b2Fixture*>& fixtures() const { return m_fixtures; }
    bool isTrigger() const;
    /// The layer the fixtures were filtered with.
    int layer() const { return m_layer; }

    /// Joins or leaves the simulation as the collider's enabled flag and its object's state say.
    /// Leaving forgets the collider's overlaps without reports.
    void refresh();
    /// Builds the fixtures again after the collider's geometry or flags changed.
    void rebuild();
    /// Looks for the collider's body again (one was added or is going: `leaving`), keeping overlaps.
    void reattach(const Rigidbody2D* leaving = nullptr);
    /// Applies friction and restitution to the fixtures.
    void applyMaterial();
    /// Makes Box2D filter the fixtures' contacts again (layer or layer matrix changed).
    void refilter();
    /// Before a step: refilters on a layer change and rebuilds when the placement changed. `bodyMoved`
    /// says that the body's own object was moved by game code. Returns false when the collider now
    /// belongs to another body and must be re-attached.
    bool sync(bool bodyMoved);

    /// Set when the fixtures changed since the last overlap update.
    bool changed() const { return m_changed; }
    void clearChanged() { m_changed = false; }
    /// Scratch flag of the overlap update.
    bool moving() const { return m_moving; }
    void setMoving(bool moving) { m_moving = moving; }

private:
    void enter(const Rigidbody2D* leaving);
    void leave();
    void build();
    /// Gives the fixtures their shapes for a new placement in place; false when they cannot take them.
    bool reshape(const Affine2& toBody);
    void destroyFixtures();
    Affine2 placement() const;
    void rememberPlacement(const Affine2& placement);
    Rigidbody2D* nearestRigidbody(const Rigidbody2D* leaving) const;
    bool wantsSimulation() const;

    PhysicsWorld::Impl& m_world;
    Collider2D* m_collider;
    uint32_t m_id;
    PhysicsBody* m_body = nullptr;
    std::unique_ptr<PhysicsBody> m_staticBody;
    std::vector<b2Fixture*> m_fixtures;
    Affine2 m_placement;
    const Transform* m_parent = nullptr;
    unsigned m_versionLead = 0;
    int m_layer = 0;
    bool m_changed = false;
    bool m_moving = false;
};
