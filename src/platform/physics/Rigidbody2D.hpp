#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/Math.hpp"

#include <memory>

class PhysicsBody;

/// How a body moves.
enum class BodyType {
    /// Moved by gravity, forces and contacts.
    Dynamic,
    /// Moved only by its velocity (and by game code); pushes dynamic bodies, is not pushed.
    Kinematic,
    /// Does not move by itself; may still be moved by game code.
    Static,
};

/// How `Rigidbody2D::addForce` applies its vector.
enum class ForceMode2D {
    /// A force in newtons (mass × world units / s²), acting during the next physics step.
    Force,
    /// An impulse in newton-seconds: the velocity changes at once by impulse / mass.
    Impulse,
};

/// The rigid body of an object (Box2D underneath). Colliders on the object, and on children that
/// have no body of their own, belong to it. Before every physics step a body whose transform was
/// moved by game code is placed there; after the step dynamic and kinematic bodies write their
/// position and z rotation back into the transform (world units; one unit is one metre).
/// Every member may be called at any time, contact handlers included; changes apply at once.
class Rigidbody2D : public Component {
public:
    /// A dynamic body under gravity, mass 1.
    Rigidbody2D();
    explicit Rigidbody2D(BodyType type);
    ~Rigidbody2D() override;

    BodyType bodyType() const;
    /// Switches the body type. Static bodies lose their velocity; kinematic ones keep it.
    void setBodyType(BodyType type);
    /// Shortcut for `bodyType() == BodyType::Kinematic`.
    bool isKinematic() const { return bodyType() == BodyType::Kinematic; }
    /// True makes the body kinematic, false dynamic.
    void setIsKinematic(bool kinematic) { setBodyType(kinematic ? BodyType::Kinematic : BodyType::Dynamic); }

    /// Velocity of the body's origin in world units per second. Ignored by static bodies.
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    /// Angular velocity in degrees per second, counter-clockwise positive. Ignored by static bodies.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);

    /// Multiplies the world's gravity for this body (default 1; 0 floats). Only dynamic bodies feel it.
    float gravityScale() const;
    void setGravityScale(float scale);
    /// Linear drag (Box2D damping, 1/s): each step the velocity is divided by 1 + step × drag. Default 0.
    float drag() const;
    void setDrag(float drag);
    /// Angular drag, the same for the turning speed. Default 0.05.
    float angularDrag() const;
    void setAngularDrag(float drag);

    /// Mass in kilograms (default 1), whatever the size of the colliders: their density is adjusted to
    /// match. Trigger colliders carry no mass. Only dynamic bodies use it.
    float mass() const { return m_mass; }
    /// Values at or below zero are ignored.
    void setMass(float mass);

    /// Applies `force` at the centre of mass (see `ForceMode2D` for units) and wakes the body.
    /// Only dynamic bodies react.
    void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    /// When set the body never turns, whatever hits it. Default false.
    bool fixedRotation() const;
    void setFixedRotation(bool fixed);

    /// When cleared the body leaves the simulation (no contacts, no reports, no motion) but keeps its
    /// settings and velocity; overlaps it had end with a leave report. Default true.
    bool simulated() const { return m_simulated; }
    void setSimulated(bool simulated);

    /// Position of the body in the world, as of the last step or teleport.
    Vec2 position() const;
    /// Rotation about z in degrees, counter-clockwise, as of the last step or teleport. For an object
    /// mirrored by a half turn about y this is the opposite of its transform's z angle.
    float rotation() const;

    /// A body that rested for a while sleeps until something touches or moves it.
    bool isAwake() const;
    void wakeUp();

protected:
    void onAttached() override;
    void onActiveChanged(bool active) override;
    void onDetached() override;

private:
    friend class ColliderLink;
    PhysicsBody& physicsBody() const { return *m_body; }
    void release();

    std::unique_ptr<PhysicsBody> m_body;
    BodyType m_initialType = BodyType::Dynamic;
    float m_mass = 1;
    bool m_simulated = true;
};
