#include "platform/physics/TriggerOverlaps.hpp"

#include "platform/physics/ColliderLink.hpp"
#include "platform/physics/LayerMatrix.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <algorithm>

namespace {
bool isNonDynamic(const PhysicsBody& body) {
    return !body.isDynamic() && body.body().IsEnabled();
}
} // namespace

void TriggerOverlaps::update(const std::vector<PhysicsBody*>& bodies, const LayerMatrix& layers,
                             float seconds) {
    collectMoving(bodies);
    dropMovingPairs();
    // Every moving collider takes its new place first, so that the queries see all of them where they are.
    for (ColliderLink* collider : m_moving)
        if (const auto* proxies = place(*collider, seconds)) m_placed.push_back(proxies);
    for (const auto* proxies : m_placed)
        query(*proxies, layers);
    for (ColliderLink* collider : m_moving)
        collider->setMoving(false);
    m_moving.clear();
    m_placed.clear();
}

void TriggerOverlaps::forget(const ColliderLink& collider) {
    std::erase_if(m_pairs,
                  [&](const auto& pair) { return pair.first == &collider || pair.second == &collider; });
    removeProxies(collider);
}

void TriggerOverlaps::collectMoving(const std::vector<PhysicsBody*>& bodies) {
    for (PhysicsBody* body : bodies) {
        const b2Body& b = body->body();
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
    std::erase_if(m_pairs, [](const auto& pair) { return pair.first->moving() || pair.second->moving(); });
}

const std::vector<TriggerOverlaps::Proxy>* TriggerOverlaps::place(ColliderLink& collider, float seconds) {
    const PhysicsBody& body = *collider.body();
    auto it = m_proxies.find(&collider);
    if (!isNonDynamic(body) || collider.fixtures().empty()) {
        removeProxies(collider);
        return nullptr;
    }
    if (it == m_proxies.end()) {
        auto& proxies = m_proxies[&collider];
        for (b2Fixture* f : collider.fixtures())
            for (int32 child = 0, n = f->GetShape()->GetChildCount(); child < n; ++child)
                proxies.push_back({&collider, f, child, b2_nullNode});
        // The tree keeps pointers to the entries: they are created once the list is complete.
        for (Proxy& p : proxies)
            p.id = m_tree.CreateProxy(p.fixture->GetAABB(p.child), &p);
        return &proxies;
    }
    const b2Vec2 displacement = seconds * body.body().GetLinearVelocity();
    for (const Proxy& p : it->second)
        m_tree.MoveProxy(p.id, p.fixture->GetAABB(p.child), displacement);
    return &it->second;
}

void TriggerOverlaps::removeProxies(const ColliderLink& collider) {
    auto it = m_proxies.find(&collider);
    if (it == m_proxies.end()) return;
    for (const Proxy& p : it->second)
        m_tree.DestroyProxy(p.id);
    m_proxies.erase(it);
}

bool TriggerOverlaps::meets(const ColliderLink& collider, const ColliderLink& other,
                            const LayerMatrix& layers) const {
    const PhysicsBody& body = *collider.body();
    const PhysicsBody& otherBody = *other.body();
    if (&body == &otherBody) return false;
    if (!collider.isTrigger() && !other.isTrigger()) return false;
    if (!body.rigidbody() && !otherBody.rigidbody()) return false;
    return layers.meets(collider.layer(), other.layer());
}

void TriggerOverlaps::query(const std::vector<Proxy>& proxies, const LayerMatrix& layers) {
    ColliderLink& collider = *proxies.front().collider;
    m_found.clear();
    for (const Proxy& own : proxies) {
        struct Callback {
            TriggerOverlaps& overlaps;
            const Proxy& own;
            const LayerMatrix& layers;
            bool QueryCallback(int32 id) {
                const Proxy& other = *static_cast<const Proxy*>(overlaps.m_tree.GetUserData(id));
                ColliderLink& candidate = *other.collider;
                // Two moving colliders meet in both queries; the pair belongs to the older one's.
                if (candidate.moving() && candidate.id() < own.collider->id()) return true;
                if (!overlaps.meets(*own.collider, candidate, layers)) return true;
                auto& found = overlaps.m_found;
                if (std::find(found.begin(), found.end(), &candidate) != found.end()) return true;
                if (b2TestOverlap(own.fixture->GetShape(), own.child, other.fixture->GetShape(), other.child,
                                  own.fixture->GetBody()->GetTransform(),
                                  other.fixture->GetBody()->GetTransform()))
                    found.push_back(&candidate);
                return true;
            }
        } callback{*this, own, layers};
        m_tree.Query(&callback, own.fixture->GetAABB(own.child));
    }
    for (ColliderLink* other : m_found)
        m_pairs.emplace_back(&collider, other);
}
