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
/// of their own. Like a broad phase, each entry keeps the entries whose fattened boxes overlap its own,
/// found again only when its box is put back into the tree. After each step the colliders that moved
/// (on kinematic bodies awake, or teleported, rebuilt or switched) test those neighbours' shapes
/// exactly; pairs of colliders that did not move carry over. A pair needs a trigger on one side and a
/// rigid body on at least one side (implicit static bodies do not count).
class TriggerOverlaps {
public:
    /// Finds the overlaps after a step.
    void update(const std::vector<PhysicsBody*>& bodies, const LayerMatrix& layers);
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
        /// The box the entry stands for in the tree: the fixture's, grown so that small moves stay inside.
        b2AABB room;
        /// Where the fixture's box was when last placed, for the way it goes.
        b2Vec2 lastCorner;
        /// Tree entries whose fattened boxes overlapped this one's when one of them was last put in.
        std::vector<int32> near;
    };

    void collectMoving(const std::vector<PhysicsBody*>& bodies);
    void dropMovingPairs();
    /// Puts a moving collider's fixtures into the tree where they are now (or takes them out when its body
    /// is dynamic or disabled); returns its entries, nullptr when it has none.
    std::vector<Proxy>* place(ColliderLink& collider);
    /// Links a tree entry just put in with every entry whose fattened box overlaps its own.
    void findNear(Proxy& proxy);
    /// Breaks the link between two tree entries.
    void unlink(Proxy& proxy, int32 other);
    /// Pairs a placed collider with the neighbours its fixtures overlap.
    void query(std::vector<Proxy>& proxies, const LayerMatrix& layers);
    Proxy& proxyAt(int32 id) { return *static_cast<Proxy*>(m_tree.GetUserData(id)); }

    b2DynamicTree m_tree;
    std::unordered_map<const ColliderLink*, std::vector<Proxy>> m_proxies;
    std::vector<ContactReports::LinkPair> m_pairs;
    std::vector<ColliderLink*> m_moving;
    std::vector<ColliderLink*> m_found;
    std::vector<std::vector<Proxy>*> m_placed;
};
