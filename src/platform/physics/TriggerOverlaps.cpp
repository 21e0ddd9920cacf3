#include "platform/physics/TriggerOverlaps.hpp"

#include "platform/physics/ColliderLink.hpp"
#include "platform/physics/LayerMatrix.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
/// How far (metres) a polygon test must be from the edge of touching to be decided without the exact
/// distance: well above the rounding of world coordinates in the widest map, well below a pixel.
constexpr float DECISIVE = 1e-3f;
/// How far (metres) a fixture's box is grown in the tree, so that walking enemies and platforms go
/// several steps before they must be put back and their neighbours looked up again.
constexpr float ROOM = 0.25f;
/// How many steps of its last move a moving fixture's box is grown by along its way.
constexpr float LOOKAHEAD_STEPS = 4;

b2AABB grown(const b2AABB& box, float margin) {
    const b2Vec2 r(margin, margin);
    return {box.lowerBound - r, box.upperBound + r};
}

/// A fixture's box with room round it and ahead of it for going `displacement` a step.
b2AABB roomFor(const b2AABB& box, const b2Vec2& displacement) {
    b2AABB room = grown(box, ROOM);
    // A step longer than the room is a jump, not a way to go on.
    const b2Vec2 step = b2Clamp(displacement, b2Vec2(-ROOM, -ROOM), b2Vec2(ROOM, ROOM));
    const b2Vec2 ahead = LOOKAHEAD_STEPS * step;
    room.lowerBound += b2Min(ahead, b2Vec2_zero);
    room.upperBound += b2Max(ahead, b2Vec2_zero);
    return room;
}

bool isNonDynamic(const PhysicsBody& body) {
    return !body.isDynamic() && body.body().IsEnabled();
}

/// A kinematic body moves in a step only by its velocity: one awake but at rest stays where it was.
bool movesByVelocity(const b2Body& body) {
    return body.GetType() == b2_kinematicBody && body.IsAwake() &&
           (!(body.GetLinearVelocity() == b2Vec2_zero) || body.GetAngularVelocity() != 0);
}

/// The world rectangle of a shape that is a box lying square to the world axes, or nothing.
std::optional<b2AABB> squareBox(const b2Shape& shape, const b2Transform& frame) {
    if (shape.GetType() != b2Shape::e_polygon || frame.q.s != 0) return std::nullopt;
    const auto& polygon = static_cast<const b2PolygonShape&>(shape);
    if (polygon.m_count != 4) return std::nullopt;
    b2AABB box{b2Mul(frame, polygon.m_vertices[0]), b2Mul(frame, polygon.m_vertices[0])};
    for (int32 i = 0; i < 4; ++i) {
        if (polygon.m_normals[i].x != 0 && polygon.m_normals[i].y != 0) return std::nullopt;
        const b2Vec2 corner = b2Mul(frame, polygon.m_vertices[i]);
        box.lowerBound = b2Min(box.lowerBound, corner);
        box.upperBound = b2Max(box.upperBound, corner);
    }
    return box;
}

/// The widest gap between two polygons along the edge normals of `a`; negative when they overlap by
/// at least that much along each of them.
float gapAlongNormals(const b2PolygonShape& a, const b2Transform& frameA, const b2PolygonShape& b,
                      const b2Transform& frameB) {
    const b2Transform toB = b2MulT(frameB, frameA);
    float widest = -b2_maxFloat;
    for (int32 i = 0; i < a.m_count; ++i) {
        const b2Vec2 normal = b2Mul(toB.q, a.m_normals[i]);
        const b2Vec2 edge = b2Mul(toB, a.m_vertices[i]);
        float nearest = b2_maxFloat;
        for (int32 j = 0; j < b.m_count; ++j)
            nearest = std::min(nearest, b2Dot(normal, b.m_vertices[j] - edge));
        widest = std::max(widest, nearest);
    }
    return widest;
}

/// How far apart the skins of two polygons are (for turned ones, at least how far), when that is clear
/// without the exact distance.
std::optional<float> clearGap(const b2Shape& a, const b2Transform& frameA, const b2Shape& b,
                              const b2Transform& frameB) {
    if (a.GetType() != b2Shape::e_polygon || b.GetType() != b2Shape::e_polygon) return std::nullopt;
    const float skins = a.m_radius + b.m_radius;
    const std::optional<b2AABB> boxA = squareBox(a, frameA);
    const std::optional<b2AABB> boxB = boxA ? squareBox(b, frameB) : std::nullopt;
    if (boxB) {
        // Square boxes: the distance itself.
        const float gapX = std::max(
            {boxA->lowerBound.x - boxB->upperBound.x, boxB->lowerBound.x - boxA->upperBound.x, 0.0f});
        const float gapY = std::max(
            {boxA->lowerBound.y - boxB->upperBound.y, boxB->lowerBound.y - boxA->upperBound.y, 0.0f});
        return std::sqrt(gapX * gapX + gapY * gapY) - skins;
    }
    // Turned polygons: the distance is at least the widest gap along an edge normal, and the polygons
    // overlap when there is none. A clear gap along a normal of `a` needs no look along those of `b`.
    const auto& polygonA = static_cast<const b2PolygonShape&>(a);
    const auto& polygonB = static_cast<const b2PolygonShape&>(b);
    const float gapA = gapAlongNormals(polygonA, frameA, polygonB, frameB);
    const float gap =
        gapA > skins + DECISIVE ? gapA : std::max(gapA, gapAlongNormals(polygonB, frameB, polygonA, frameA));
    if (gap > skins + DECISIVE) return gap - skins;
    if (gap < -DECISIVE) return -skins;
    return std::nullopt;
}

/// Box2D's overlap test (distance between the shapes less their skins below a hair). Polygons clearly
/// apart or clearly touching, which is most pairs in a crowd, are decided without the exact distance.
bool shapesOverlap(const b2Shape& a, int32 childA, const b2Transform& frameA, const b2Shape& b, int32 childB,
                   const b2Transform& frameB) {
    const std::optional<float> apart = clearGap(a, frameA, b, frameB);
    if (apart && std::abs(*apart) > DECISIVE) return *apart < 0;
    return b2TestOverlap(&a, childA, &b, childB, frameA, frameB);
}
} // namespace

void TriggerOverlaps::update(const std::vector<PhysicsBody*>& bodies, const LayerMatrix& layers) {
    collectMoving(bodies);
    dropMovingPairs();
    // Every moving collider takes its new place first, so that the queries see all of them where they are.
    for (ColliderLink* collider : m_moving)
        if (auto* proxies = place(*collider)) m_placed.push_back(proxies);
    for (std::vector<Proxy>* proxies : m_placed)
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
        const bool bodyMoving = body->moved() || movesByVelocity(body->body());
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

std::vector<TriggerOverlaps::Proxy>* TriggerOverlaps::place(ColliderLink& collider) {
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
                proxies.push_back({&collider,
                                   f,
                                   child,
                                   b2_nullNode,
                                   roomFor(f->GetAABB(child), b2Vec2_zero),
                                   f->GetAABB(child).lowerBound,
                                   {}});
        // The tree keeps pointers to the entries: they are created once the list is complete.
        for (Proxy& p : proxies) {
            p.id = m_tree.CreateProxy(p.room, &p);
            findNear(p);
        }
        return &proxies;
    }
    for (Proxy& p : it->second) {
        const b2AABB& box = p.fixture->GetAABB(p.child);
        // Bodies moved by velocity and by their transforms alike: the way they went in the last step.
        const b2Vec2 displacement = box.lowerBound - p.lastCorner;
        p.lastCorner = box.lowerBound;
        if (p.room.Contains(box)) continue;
        p.room = roomFor(box, displacement);
        m_tree.MoveProxy(p.id, p.room, b2Vec2_zero);
        findNear(p);
    }
    return &it->second;
}

void TriggerOverlaps::removeProxies(const ColliderLink& collider) {
    auto it = m_proxies.find(&collider);
    if (it == m_proxies.end()) return;
    // Each entry leaves its neighbours' lists before its id can be handed out again.
    for (Proxy& p : it->second) {
        while (!p.near.empty())
            unlink(p, p.near.back());
        m_tree.DestroyProxy(p.id);
    }
    m_proxies.erase(it);
}

void TriggerOverlaps::findNear(Proxy& proxy) {
    struct Callback {
        TriggerOverlaps& overlaps;
        Proxy& proxy;
        bool QueryCallback(int32 id) {
            // Fixtures of one body never pair, nor two without a rigid body; both hold while the fixtures
            // live.
            const Proxy& other = overlaps.proxyAt(id);
            const PhysicsBody& body = *proxy.collider->body();
            const PhysicsBody& otherBody = *other.collider->body();
            if (&body == &otherBody || (!body.rigidbody() && !otherBody.rigidbody())) return true;
            if (std::find(proxy.near.begin(), proxy.near.end(), id) != proxy.near.end()) return true;
            proxy.near.push_back(id);
            overlaps.proxyAt(id).near.push_back(proxy.id);
            return true;
        }
    } callback{*this, proxy};
    m_tree.Query(&callback, m_tree.GetFatAABB(proxy.id));
}

void TriggerOverlaps::unlink(Proxy& proxy, int32 other) {
    std::erase(proxy.near, other);
    std::erase(proxyAt(other).near, proxy.id);
}

void TriggerOverlaps::query(std::vector<Proxy>& proxies, const LayerMatrix& layers) {
    ColliderLink& collider = *proxies.front().collider;
    m_found.clear();
    for (Proxy& own : proxies) {
        const b2AABB area = own.fixture->GetAABB(own.child);
        for (size_t i = 0; i < own.near.size();) {
            const int32 id = own.near[i];
            const Proxy& other = proxyAt(id);
            ColliderLink& candidate = *other.collider;
            // Neighbours that cannot pair (no trigger, layers that do not meet; other bodies with a rigid
            // body on one side is known from the link) and boxes apart by more than a hair need no test.
            const bool mayPair = (own.fixture->IsSensor() || other.fixture->IsSensor()) &&
                                 layers.meets(collider.layer(), candidate.layer());
            if (!mayPair || !b2TestOverlap(grown(other.fixture->GetAABB(other.child), DECISIVE), area)) {
                // Neighbours whose boxes in the tree drew apart since they met are let go.
                if (b2TestOverlap(m_tree.GetFatAABB(id), m_tree.GetFatAABB(own.id)))
                    ++i;
                else
                    unlink(own, id);
                continue;
            }
            ++i;
            // Two moving colliders meet in both queries; the pair belongs to the older one's.
            if (candidate.moving() && candidate.id() < collider.id()) continue;
            if (std::find(m_found.begin(), m_found.end(), &candidate) != m_found.end()) continue;
            if (shapesOverlap(*own.fixture->GetShape(), own.child, own.fixture->GetBody()->GetTransform(),
                              *other.fixture->GetShape(), other.child,
                              other.fixture->GetBody()->GetTransform()))
                m_found.push_back(&candidate);
        }
    }
    for (ColliderLink* other : m_found)
        m_pairs.emplace_back(&collider, other);
}
