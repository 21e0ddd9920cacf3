#include "platform/physics/Physics2D.hpp"

#include "platform/physics/Collider2D.hpp"
#include "platform/physics/ColliderLink.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/ShapeBuilder.hpp"

#include <algorithm>
#include <cmath>

namespace {
PhysicsWorld::Impl& world() {
    return Engine::instance().physics().impl();
}

bool inMask(const ColliderLink& collider, unsigned layerMask) {
    const int layer = collider.layer();
    // The range is checked before the shift, which would be undefined for a negative or too large
    // layer. Mask 5, binary 101, accepts layers 0 and 2.
    return layer >= 0 && layer < Layers::COUNT && (layerMask >> layer & 1u) != 0;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Colliders found by a query, deduplicated and in creation order.
std::vector<Collider2D*> inCreationOrder(std::vector<ColliderLink*> found) {
    // Sorting by id also puts repeats of one collider side by side, which std::unique needs.
    // Repeats occur when several of its fixtures match.
    std::sort(found.begin(), found.end(), [](auto* a, auto* b) { return a->id() < b->id(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    std::vector<Collider2D*> colliders;
    for (ColliderLink* link : found)
        colliders.push_back(&link->collider());
    return colliders;
}

class ClosestHit : public b2RayCastCallback {
public:
    explicit ClosestHit(unsigned layerMask) : m_layerMask(layerMask) {}
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                        float fraction) override {
        ColliderLink& link = ColliderLink::of(*fixture);
        // Returning -1 tells Box2D to carry on as if this fixture were not there, so a masked-out
        // collider does not block the ray.
        if (!inMask(link, m_layerMask)) return -1;
        hit.collider = &link.collider();
        hit.point = {point.x, point.y};
        hit.normal = {normal.x, normal.y};
        this->fraction = fraction;
        // Returning the fraction shortens the ray to this hit. Box2D reports fixtures in no
        // particular order, but later reports can then only be as near or nearer, so the last one
        // stored is the closest.
        return fraction;
    }

    RaycastHit2D hit;
    float fraction = 0;

private:
    unsigned m_layerMask;
};
} // namespace

void Physics2D::ignoreLayerCollision(int a, int b, bool ignore) {
    world().setLayersIgnored(a, b, ignore);
}

bool Physics2D::getIgnoreLayerCollision(int a, int b) {
    return world().layers().ignored(a, b);
}

Vec2 Physics2D::gravity() {
    const b2Vec2 g = world().world().GetGravity();
    return {g.x, g.y};
}

void Physics2D::setGravity(Vec2 gravity) {
    if (!finite(gravity)) return;
    b2World& w = world().world();
    w.SetGravity({gravity.x, gravity.y});
    // Box2D leaves sleeping bodies where they are; a new gravity should move them.
    for (b2Body* body = w.GetBodyList(); body; body = body->GetNext())
        if (body->GetType() == b2_dynamicBody) body->SetAwake(true);
}

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    const float length = direction.length();
    // The negated comparisons also reject NaN, which a plain <= 0 test would let through. An
    // infinite distance passes and is capped below.
    if (!finite(origin) || !(length > 0) || !std::isfinite(length) || !(distance > 0)) return {};
    distance = std::min(distance, MAX_RAY_DISTANCE);
    // Direction (3, 4) has length 5, so a distance of 10 ends the ray at origin + (6, 8).
    const Vec2 end = origin + direction / length * distance;
    world().syncTransforms();
    ClosestHit closest(layerMask);
    world().world().RayCast(&closest, {origin.x, origin.y}, {end.x, end.y});
    // The fraction is relative to the capped distance: 0.25 of 40 is 10. After a miss it is still
    // 0 and the collider is null.
    closest.hit.distance = closest.fraction * distance;
    return closest.hit;
}

Collider2D* Physics2D::overlapPoint(Vec2 point, unsigned layerMask) {
    if (!finite(point)) return nullptr;
    world().syncTransforms();
    const b2Vec2 p{point.x, point.y};
    std::vector<ColliderLink*> found;
    // The zero-size box only selects fixtures whose bounds contain the point; TestPoint decides on
    // the real shape.
    world().forEachProxy(b2AABB{p, p}, [&](const b2Fixture& fixture, int32) {
        ColliderLink& link = ColliderLink::of(fixture);
        if (inMask(link, layerMask) && fixture.TestPoint(p)) found.push_back(&link);
    });
    const auto colliders = inCreationOrder(std::move(found));
    return colliders.empty() ? nullptr : colliders.front();
}

Collider2D* Physics2D::overlapBox(Vec2 center, Vec2 size, float angleDegrees, unsigned layerMask) {
    const auto colliders = overlapBoxAll(center, size, angleDegrees, layerMask);
    return colliders.empty() ? nullptr : colliders.front();
}

std::vector<Collider2D*> Physics2D::overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees,
                                                  unsigned layerMask) {
    if (!finite(center) || !finite(size) || !std::isfinite(angleDegrees)) return {};
    world().syncTransforms();
    const PortableMath::SinCos turn = PortableMath::sinCosDegrees(angleDegrees);
    const b2PolygonShape box =
        ShapeBuilder::turnedBox({std::max(std::abs(size.x) / 2, ShapeBuilder::MIN_HALF_EXTENT),
                                 std::max(std::abs(size.y) / 2, ShapeBuilder::MIN_HALF_EXTENT)},
                                center, {turn.cos, turn.sin});
    b2Transform identity;
    identity.SetIdentity();
    b2AABB bounds;
    box.ComputeAABB(&bounds, identity, 0);
    std::vector<ColliderLink*> found;
    world().forEachProxy(bounds, [&](const b2Fixture& fixture, int32 child) {
        ColliderLink& link = ColliderLink::of(fixture);
        if (inMask(link, layerMask) &&
            b2TestOverlap(&box, 0, fixture.GetShape(), child, identity, fixture.GetBody()->GetTransform()))
            found.push_back(&link);
    });
    return inCreationOrder(std::move(found));
}
