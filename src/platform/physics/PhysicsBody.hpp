#pragma once

#include "platform/core/Affine2.hpp"
#include "platform/core/Math.hpp"
#include "platform/physics/PhysicsWorld.hpp"

#include <box2d/box2d.h>

#include <vector>

class ColliderLink;
class GameObject;
class Rigidbody2D;

/// One Box2D body and the object whose transform it follows: the body of a `Rigidbody2D`, or the
/// implicit static body of a collider that has no rigid body in its parent chain. Keeps body and
/// transform in step: game moves of the transform teleport the body before a step, and dynamic and
/// kinematic bodies write their pose back after it.
/// Box2D takes the sine and cosine of a body's angle from the C library, whose last bits differ
/// between platforms. So only a body that Box2D itself turns (dynamic and free to turn, or kinematic
/// with an angular velocity) has the object's angle in Box2D; every other body keeps angle 0, exact
/// everywhere, and its colliders' shapes carry the object's turn.
class PhysicsBody {
public:
    /// Creates the body where `owner`'s transform is; `rigidbody` is nullptr for an implicit static body.
    PhysicsBody(PhysicsWorld::Impl& world, GameObject& owner, Rigidbody2D* rigidbody, b2BodyType type);
    /// Destroys the Box2D body; every collider must have left it before.
    ~PhysicsBody();
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    b2Body& body() const { return *m_body; }
    GameObject& owner() const { return *m_owner; }
    /// The rigid body component, or nullptr for an implicit static body.
    Rigidbody2D* rigidbody() const { return m_rigidbody; }
    bool isDynamic() const { return m_body->GetType() == b2_dynamicBody; }
    /// The body's frame in the world (position and Box2D's angle, no scale).
    Affine2 frame() const;
    /// The object's turn about z in radians, as of the last step or teleport.
    float angle() const;

    void attach(ColliderLink& collider);
    void detach(ColliderLink& collider);
    const std::vector<ColliderLink*>& colliders() const { return m_colliders; }

    /// Enables or disables the Box2D body. Disabled bodies still follow their transforms, so that they
    /// come back where their objects are.
    void setEnabled(bool enabled);
    void setType(b2BodyType type);
    void setFixedRotation(bool fixed);
    void setAngularVelocity(float radiansPerSecond);
    /// Spreads the rigid body's mass over the solid fixtures (implicit static bodies have none).
    void updateMass();

    /// Before a step: teleports the body if game code moved the transform since the last write-back,
    /// and checks the placement and layer of every collider. Colliders that now belong to another body
    /// are appended to `moved` (they must not be moved while this list is walked).
    void syncFromTransform(std::vector<ColliderLink*>& moved);
    /// After a step: writes position and z rotation into the transform of a moving body.
    void writeToTransform();
    /// A collider changed its fixtures' shapes in place: Box2D learns of it at the end of the sync.
    void noteReshaped() { m_reshaped = true; }
    /// Wakes the dynamic bodies whose fixtures overlap this body's (Box2D does not when a non-dynamic
    /// body is teleported or gets new fixtures).
    void wakeTouching();

    /// Before the Box2D step of physics step `step`: notes where the object stands, after game code's
    /// moves, as the start of its way through the step.
    void noteStepStart(uint32_t step);
    /// Shifts the drawing of a moving body back from where its last step (and that step's reports) left
    /// it towards where the step began: to `fraction` (0 to 1) of the way through it. A body moved since,
    /// or put during the step farther than a step can carry it, is drawn where it is.
    void showDrawnMotion(float fraction);

    /// True when the body was teleported, switched type or enabled since the last overlap update.
    bool moved() const { return m_moved; }
    void clearMoved() { m_moved = false; }

private:
    void teleport();
    bool turnsByItself() const;
    /// Places the body again before the next step when Box2D's turning of it began or ended.
    void noteTurning();

    PhysicsWorld::Impl& m_world;
    b2Body* m_body = nullptr;
    GameObject* m_owner;
    Rigidbody2D* m_rigidbody;
    std::vector<ColliderLink*> m_colliders;
    unsigned m_version = 0;
    Vec3 m_eulerDegrees;
    float m_z = 0;
    b2Vec2 m_writtenPosition{0, 0};
    float m_writtenAngle = 0;
    float m_angle = 0;
    bool m_turning = false;
    bool m_replace = false;
    bool m_reshaped = false;
    bool m_mirrored = false;
    bool m_moved = true;
    /// The last step's way, `from` before it and `to` after it and its reports (world x, y), and the
    /// steps each was noted in; 0 before the first step.
    Vec2 m_stepFrom;
    Vec2 m_stepTo;
    uint32_t m_fromStep = 0;
    uint32_t m_toStep = 0;
};
