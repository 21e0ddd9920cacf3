#pragma once

#include "platform/core/Math.hpp"

#include <array>

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What `Behaviour::onCollisionEnter` learns about two solid colliders that began to touch, seen
/// from the receiving side. The pointers are valid for the duration of the call only.
struct Collision2D {
    /// The other collider.
    Collider2D* collider = nullptr;
    /// The other collider's object.
    GameObject* gameObject = nullptr;
    /// The body the other collider belongs to; nullptr for static geometry without a rigid body.
    Rigidbody2D* rigidbody = nullptr;
    /// The receiving side's own collider (on its object or on one of its children).
    Collider2D* ownCollider = nullptr;
    /// Unit normal of the touching surfaces, pointing from the other collider towards this side
    /// (up, for an object landing on the ground).
    Vec2 normal;
    /// The other body's velocity minus this side's at the moment of touching, world units per second
    /// (static geometry counts as still).
    Vec2 relativeVelocity;
    /// Contact points in world units; `contactCount` of them (1 or 2) are set.
    std::array<Vec2, 2> contacts{};
    int contactCount = 0;
};
