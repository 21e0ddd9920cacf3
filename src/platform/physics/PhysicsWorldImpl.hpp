#pragma once

#include "platform/physics/ContactReports.hpp"
#include "platform/physics/ContactTracker.hpp"
#include "platform/physics/LayerMatrix.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/TriggerOverlaps.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

class ColliderLink;
class PhysicsBody;

/// The state behind `PhysicsWorld`: the Box2D world, every body, the layer matrix and the contact
/// bookkeeping. Bodies and colliders register here; `Physics2D` queries go through it.
class PhysicsWorld::Impl {
public:
    static constexpr int VELOCITY_ITERATIONS = 8;
    static constexpr int POSITION_ITERATIONS = 3;

    Impl();

    b2World& world() { return m_world; }
    const b2World& world() const { return m_world; }
    const b2BroadPhase& broadPhase() const { return m_world.GetContactManager().m_broadPhase; }

    const LayerMatrix& layers() const { return m_layers; }
    /// Changes the layer matrix and refilters every fixture.
    void setLayersIgnored(int a, int b, bool ignore);

    /// The next collider creation id (never 0).
    uint32_t nextColliderId() { return m_nextColliderId++; }
    void add(PhysicsBody& body);
    void remove(PhysicsBody& body);
    /// Forgets the overlaps and queued reports of a collider leaving the simulation.
    void forget(ColliderLink& collider);
    /// Called before a collider's fixtures are destroyed.
    void fixturesGoing(ColliderLink& collider) { m_overlaps.removeProxies(collider); }

    void step(float seconds);
    void deliverReports() { m_reports.deliver(); }
    void showDrawnMotion(float fraction);
    /// Places bodies and rebuilds colliders whose transforms game code changed (done before every
    /// step, and before queries so that they see what game code did).
    void syncTransforms();

    /// Calls `visit(fixture, childIndex)` for every fixture proxy whose fat box overlaps `box`.
    template <class Visit> void forEachProxy(const b2AABB& box, Visit&& visit) const;

private:
    void gatherTriggerPairs();

    b2World m_world;
    LayerMatrix m_layers;
    ContactReports m_reports;
    ContactTracker m_tracker;
    TriggerOverlaps m_overlaps;
    std::vector<PhysicsBody*> m_bodies;
    std::vector<ColliderLink*> m_reattach;
    std::vector<ContactReports::LinkPair> m_overlapping;
    uint32_t m_nextColliderId = 1;
    uint32_t m_step = 0;
};

template <class Visit> void PhysicsWorld::Impl::forEachProxy(const b2AABB& box, Visit&& visit) const {
    struct Callback {
        const b2BroadPhase& broadPhase;
        Visit& visit;
        bool QueryCallback(int32 proxyId) {
            auto* proxy = static_cast<b2FixtureProxy*>(broadPhase.GetUserData(proxyId));
            visit(*proxy->fixture, proxy->childIndex);
            return true;
        }
    } callback{broadPhase(), visit};
    broadPhase().Query(&callback, box);
}
