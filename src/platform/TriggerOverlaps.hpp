#pragma once

#include "platform/ContactReports.hpp"
#include "platform/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

class ColliderLink;
class PhysicsBody;

/// Trigger overlaps that Box2D does not see: Box2D 2.4.1 makes no contact between two bodies that are
/// both non-dynamic, sensors included. After each step, the colliders of non-dynamic bodies that moved
/// (kinematic bodies awake, anything teleported, rebuilt or switched) query the broad phase and test
/// shapes exactly; pairs of colliders that did not move carry over. A pair needs a trigger on one side
/// and a rigid body on at least one side (implicit static bodies do not count).
class TriggerOverlaps {
public:
    /// Finds the overlaps after a step.
    void update(const PhysicsWorld::Impl& world, const std::vector<PhysicsBody*>& bodies);
    /// Pairs overlapping now.
    const std::unordered_map<uint64_t, ContactReports::LinkPair>& pairs() const { return m_pairs; }
    /// Forgets every pair of a collider leaving the simulation.
    void forget(const ColliderLink& collider);

private:
    void collectMoving(const std::vector<PhysicsBody*>& bodies);
    void dropMovingPairs();
    void query(const PhysicsWorld::Impl& world, ColliderLink& collider);
    bool meets(const PhysicsWorld::Impl& world, const ColliderLink& collider,
               const ColliderLink& other) const;

    std::unordered_map<uint64_t, ContactReports::LinkPair> m_pairs;
    std::vector<ColliderLink*> m_moving;
};
