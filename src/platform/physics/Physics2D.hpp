#pragma once

#include "platform/core/Math.hpp"

#include <vector>

class Collider2D;

/// The result of `Physics2D::raycast`; false when nothing was hit.
struct RaycastHit2D {
    /// The collider hit, or nullptr.
    Collider2D* collider = nullptr;
    /// Where the ray met the collider's surface, in world units.
    Vec2 point;
    /// Unit normal of the surface at `point`, facing the ray's origin.
    Vec2 normal;
    /// Distance from the origin to `point`, world units.
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

/// The physics settings and queries of the running engine's world. Queries see the colliders as they
/// are now (changes made since the last step included), triggers too, and never report anything to
/// behaviours. Layer masks have bit n set for layer n.
class Physics2D {
public:
    /// Mask of every layer.
    static constexpr unsigned ALL_LAYERS = ~0u;
    /// Longest ray `raycast` follows, world units.
    static constexpr float MAX_RAY_DISTANCE = 100000;

    /// Makes colliders on layers `a` and `b` pass through each other without reports (or meet again).
    /// Applies to solids and triggers alike, to overlaps already going on too (those end with a leave
    /// report). Every pair meets by default; layers outside 0..31 are ignored.
    static void ignoreLayerCollision(int a, int b, bool ignore = true);
    /// True when layers `a` and `b` do not meet.
    static bool getIgnoreLayerCollision(int a, int b);

    /// Gravity in world units per second squared; (0, −9.81) by default. Each dynamic body feels it
    /// times its gravity scale.
    static Vec2 gravity();
    static void setGravity(Vec2 gravity);

    /// The first collider on a layer of `layerMask` that a ray from `origin` along `direction` meets
    /// within `distance` (at most `MAX_RAY_DISTANCE`). Colliders the origin lies inside are not hit.
    static RaycastHit2D raycast(Vec2 origin, Vec2 direction, float distance = MAX_RAY_DISTANCE,
                                unsigned layerMask = ALL_LAYERS);
    /// The first-created collider that contains `point` (outline colliders only when they are filled
    /// triggers), or nullptr.
    static Collider2D* overlapPoint(Vec2 point, unsigned layerMask = ALL_LAYERS);
    /// The first-created collider that overlaps the box, or nullptr. `angleDegrees` turns the box.
    static Collider2D* overlapBox(Vec2 center, Vec2 size, float angleDegrees = 0,
                                  unsigned layerMask = ALL_LAYERS);
    /// Every collider overlapping the box, in creation order.
    static std::vector<Collider2D*> overlapBoxAll(Vec2 center, Vec2 size, float angleDegrees = 0,
                                                  unsigned layerMask = ALL_LAYERS);
};
