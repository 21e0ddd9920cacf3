#include "platform/physics/Rigidbody2D.hpp"

#include "platform/physics/Collider2D.hpp"
#include "platform/physics/ColliderLink.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <cmath>

namespace {
constexpr float DEFAULT_ANGULAR_DRAG = 0.05f;

b2BodyType toBox2D(BodyType type) {
    switch (type) {
    case BodyType::Kinematic:
        return b2_kinematicBody;
    case BodyType::Static:
        return b2_staticBody;
    case BodyType::Dynamic:
        break;
    }
    return b2_dynamicBody;
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
} // namespace

Rigidbody2D::Rigidbody2D() = default;

Rigidbody2D::Rigidbody2D(BodyType type) : m_initialType(type) {}

Rigidbody2D::~Rigidbody2D() {
    // Only when the engine went first: its world, and the body with it, is gone already.
    if (!Engine::exists()) (void)m_body.release();
}

// `m_initialType` is read only here; later type changes go straight to the Box2D body.
void Rigidbody2D::onAttached() {
    m_body = std::make_unique<PhysicsBody>(Engine::instance().physics().impl(), gameObject(), this,
                                           toBox2D(m_initialType));
    m_body->body().SetAngularDamping(DEFAULT_ANGULAR_DRAG);
    m_body->setEnabled(gameObject().activeInHierarchy());
    // There are no fixtures yet, so a dynamic body gets its set mass as a point and has the right
    // mass even if no collider follows.
    m_body->updateMass();
    // Colliders already on the object or its children move over from the body they had.
    for (Collider2D* collider : gameObject().getComponentsInChildren<Collider2D>(true))
        ColliderLink::of(*collider).reattach();
}

void Rigidbody2D::onActiveChanged(bool active) {
    // Both conditions must hold: a body with `m_simulated` cleared stays disabled when its object
    // becomes active.
    if (m_body) m_body->setEnabled(active && m_simulated);
}

void Rigidbody2D::onDetached() {
    if (Engine::exists()) release();
}

// Colliders must leave before the reset, because destroying the Box2D body destroys its fixtures
// with it. A second call finds no body and does nothing.
void Rigidbody2D::release() {
    if (!m_body) return;
    // A copy, because a collider that leaves is erased from the body's own list during the walk.
    const auto colliders = m_body->colliders();
    for (ColliderLink* collider : colliders)
        collider->reattach(this);
    m_body.reset();
}

BodyType Rigidbody2D::bodyType() const {
    switch (m_body->body().GetType()) {
    case b2_kinematicBody:
        return BodyType::Kinematic;
    case b2_staticBody:
        return BodyType::Static;
    case b2_dynamicBody:
        break;
    }
    return BodyType::Dynamic;
}

void Rigidbody2D::setBodyType(BodyType type) {
    m_body->setType(toBox2D(type));
}

Vec2 Rigidbody2D::velocity() const {
    const b2Vec2 v = m_body->body().GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::setVelocity(Vec2 velocity) {
    if (finite(velocity)) m_body->body().SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::angularVelocity() const {
    return m_body->body().GetAngularVelocity() * RAD_TO_DEG;
}

void Rigidbody2D::setAngularVelocity(float degreesPerSecond) {
    if (std::isfinite(degreesPerSecond)) m_body->setAngularVelocity(degreesPerSecond * DEG_TO_RAD);
}

float Rigidbody2D::gravityScale() const {
    return m_body->body().GetGravityScale();
}

void Rigidbody2D::setGravityScale(float scale) {
    if (std::isfinite(scale)) m_body->body().SetGravityScale(scale);
}

float Rigidbody2D::drag() const {
    return m_body->body().GetLinearDamping();
}

void Rigidbody2D::setDrag(float drag) {
    // Negative drag would speed the body up, so -2 is stored as 0.
    if (std::isfinite(drag)) m_body->body().SetLinearDamping(std::max(0.0f, drag));
}

float Rigidbody2D::angularDrag() const {
    return m_body->body().GetAngularDamping();
}

void Rigidbody2D::setAngularDrag(float drag) {
    if (std::isfinite(drag)) m_body->body().SetAngularDamping(std::max(0.0f, drag));
}

void Rigidbody2D::setMass(float mass) {
    // Written as a negated comparison so that NaN, which fails every comparison, is refused as
    // well.
    if (!(mass > 0) || !std::isfinite(mass)) return;
    m_mass = mass;
    // The densities were worked out for the old mass and must be spread again.
    m_body->updateMass();
}

void Rigidbody2D::addForce(Vec2 force, ForceMode2D mode) {
    if (!finite(force)) return;
    // An impulse changes the velocity at once, while forces add up until the next step uses them.
    // Both calls wake the body, as a sleeping one would otherwise ignore them.
    if (mode == ForceMode2D::Impulse)
        m_body->body().ApplyLinearImpulseToCenter({force.x, force.y}, true);
    else
        m_body->body().ApplyForceToCenter({force.x, force.y}, true);
}

bool Rigidbody2D::fixedRotation() const {
    return m_body->body().IsFixedRotation();
}

void Rigidbody2D::setFixedRotation(bool fixed) {
    m_body->setFixedRotation(fixed);
    // The library works the mass out afresh from the shapes, which knows nothing of the mass we set.
    m_body->updateMass();
}

void Rigidbody2D::setSimulated(bool simulated) {
    // Stored even while the object is inactive, so that `onActiveChanged` can apply it later.
    m_simulated = simulated;
    m_body->setEnabled(simulated && gameObject().activeInHierarchy());
}

Vec2 Rigidbody2D::position() const {
    const b2Vec2 p = m_body->body().GetPosition();
    return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
    return m_body->angle() * RAD_TO_DEG;
}

bool Rigidbody2D::isAwake() const {
    return m_body->body().IsAwake();
}

void Rigidbody2D::wakeUp() {
    m_body->body().SetAwake(true);
}
