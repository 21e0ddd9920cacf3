#pragma once

#include "platform/physics/ContactReports.hpp"

#include <box2d/box2d.h>

#include <unordered_map>
#include <vector>

class ColliderLink;
class LayerMatrix;
class PhysicsBody;

/// Trigger overlaps that Box2D does not see: Box2D 2.4.1 makes no contact between two bodies that are
/// both non-dynamic, sensors included. The fixtures of non-dynamic bodies are kept in a broad-phase tree
/// of their own (small and mostly still, so queries are cheap). After each step the colliders that
/// moved (on kinematic bodies awake, or teleported, rebuilt or switched) query it and test shapes
/// exactly; pairs of colliders that did not move carry over. A pair needs a trigger on one side and a
/// rigid body on at least one side (implicit static bodies do not count).
class TriggerOverlaps {
public:
    /// Finds the overlaps after a step of `seconds`.
    void update(const std::vector<PhysicsBody*>& bodies, const LayerMatrix& layers, float seconds);
    /// Pairs overlapping now.
    const std::vector<ContactReports::LinkPair>& pairs() const { return m_pairs; }
    /// Forgets a collider leaving the simulation: its pairs and its place in the tree.
    void forget(const ColliderLink& collider);
    /// Takes a collider's fixtures out of the tree before they are destroyed.
    void removeProxies(const ColliderLink& collider);

private:
    struct Proxy {
        ColliderLink* collider;
        b2Fixture* fixture;
        int32 child;
        int32 id;
    };

    void collectMoving(const std::vector<PhysicsBody*>& bodies);
    void dropMovingPairs();
    /// Puts a moving collider's fixtures into the tree where they are now (or takes them out when its body
    /// is dynamic or disabled); returns its entries, nullptr when it has none.
    const std::vector<Proxy>* place(ColliderLink& collider, float seconds);
    /// Collects the tree entries near the placed colliders `first` up to `end` (one body's).
    void gatherCandidates(size_t first, size_t end);
    /// Pairs a placed collider with the candidates its fixtures overlap.
    void query(const std::vector<Proxy>& proxies, const LayerMatrix& layers);
    bool meets(const ColliderLink& collider, const ColliderLink& other, const LayerMatrix& layers) const;

    b2DynamicTree m_tree;
    std::unordered_map<const ColliderLink*, std::vector<Proxy>> m_proxies;
    std::vector<ContactReports::LinkPair> m_pairs;
    std::vector<ColliderLink*> m_moving;
    std::vector<ColliderLink*> m_found;
    std::vector<int32> m_candidates;
    std::vector<const std::vector<Proxy>*> m_placed;
};
