/*
 * Keeps a set of overlapping collider pairs current without testing everything again. Each update
 * gathers the colliders that moved or changed, drops the pairs they belong to, then queries afresh
 * for those that can still have pairs. The moving flag on the colliders links these steps and is
 * set only within one update. The pairs hold plain pointers, so a collider has to be forgotten
 * before it is destroyed.
 */
#include "platform/TriggerOverlaps.hpp"

#include "platform/ColliderLink.hpp"
#include "platform/PhysicsBody.hpp"
#include "platform/PhysicsWorldImpl.hpp"

void TriggerOverlaps::update(const PhysicsWorld::Impl& world, const std::vector<PhysicsBody*>& bodies) {
    collectMoving(bodies);
    dropMovingPairs();
    for (ColliderLink* collider : m_moving) {
        const b2Body& body = collider->body()->body();
        // A dynamic or disabled body's collider has already lost its old pairs and gains none
        // here.
        if (body.GetType() != b2_dynamicBody && body.IsEnabled()) query(world, *collider);
    }
    // A flag left set would make a later update drop the pairs of a collider that stood still, and
    // no query would find them again.
    for (ColliderLink* collider : m_moving)
        collider->setMoving(false);
    m_moving.clear();
}

void TriggerOverlaps::forget(const ColliderLink& collider) {
    std::erase_if(m_pairs, [&](const auto& entry) {
        return entry.second.first == &collider || entry.second.second == &collider;
    });
}

void TriggerOverlaps::collectMoving(const std::vector<PhysicsBody*>& bodies) {
    for (PhysicsBody* body : bodies) {
        const b2Body& b = body->body();
        // An awake kinematic body counts as moving even when nothing marked it as moved.
        const bool bodyMoving = body->moved() || (b.GetType() == b2_kinematicBody && b.IsAwake());
        body->clearMoved();
        for (ColliderLink* collider : body->colliders()) {
            if (!bodyMoving && !collider->changed()) continue;
            collider->clearChanged();
            collider->setMoving(true);
            m_moving.push_back(collider);
        }
    }
}

void TriggerOverlaps::dropMovingPairs() {
    if (m_moving.empty()) return;
    std::erase_if(m_pairs, [](const auto& entry) {
        return entry.second.first->moving() || entry.second.second->moving();
    });
}

bool TriggerOverlaps::meets(const PhysicsWorld::Impl& world, const ColliderLink& collider,
                            const ColliderLink& other) const {
    const PhysicsBody& body = *collider.body();
    const PhysicsBody& otherBody = *other.body();
    // Only the other side is tested for being dynamic, because update has already ruled that out
    // for the querying collider.
    if (&body == &otherBody || otherBody.isDynamic()) return false;
    if (!collider.isTrigger() && !other.isTrigger()) return false;
    if (!body.rigidbody() && !otherBody.rigidbody()) return false;
    return world.layers().meets(collider.layer(), other.layer());
}

void TriggerOverlaps::query(const PhysicsWorld::Impl& world, ColliderLink& collider) {
    const b2Transform& transform = collider.body()->body().GetTransform();
    for (b2Fixture* fixture : collider.fixtures()) {
        for (int32 child = 0, n = fixture->GetShape()->GetChildCount(); child < n; ++child) {
            world.forEachProxy(
                fixture->GetAABB(child), [&](const b2Fixture& candidate, int32 candidateChild) {
                    ColliderLink& other = ColliderLink::of(candidate);
                    const uint64_t key = ContactReports::pairKey(collider, other);
                    // Several fixtures or shape children can reach the same pair, so a stored key
                    // skips the costlier exact test.
                    if (m_pairs.count(key) || !meets(world, collider, other)) return;
                    // GetAABB returns the enlarged broad-phase box, so a hit there only means that
                    // the shapes may touch.
                    if (b2TestOverlap(fixture->GetShape(), child, candidate.GetShape(), candidateChild,
                                      transform, candidate.GetBody()->GetTransform()))
                        m_pairs.emplace(key, ContactReports::LinkPair{&collider, &other});
                });
        }
    }
}
