#include "platform/physics/PhysicsBody.hpp"

#include "platform/physics/ColliderLink.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace {
/// Box2D moves a body at most `b2_maxTranslation` in a step; a way much longer was a placement (a
/// rider's carry by its platform may add a little).
constexpr float PLACED_DISTANCE = 1.5f * b2_maxTranslation;

// The body's angle follows the object's y axis, which a turn about y never flips; a mirrored object
// keeps its mirroring in the shapes instead.
float bodyAngle(const Affine2& world) {
    if (world.b == 0 && world.d == 0) return PortableMath::atan2(world.c, world.a);
    return PortableMath::atan2(-world.b, world.d);
}
} // namespace

PhysicsBody::PhysicsBody(PhysicsWorld::Impl& world, GameObject& owner, Rigidbody2D* rigidbody,
                         b2BodyType type)
    : m_world(world), m_owner(&owner), m_rigidbody(rigidbody) {
    b2BodyDef def;
    def.type = type;
    m_body = world.world().CreateBody(&def);
    m_world.add(*this);
    teleport();
}

PhysicsBody::~PhysicsBody() {
    m_world.remove(*this);
    m_world.world().DestroyBody(m_body);
}

Affine2 PhysicsBody::frame() const {
    const b2Transform& xf = m_body->GetTransform();
    return {xf.q.c, -xf.q.s, xf.q.s, xf.q.c, {xf.p.x, xf.p.y}};
}

float PhysicsBody::angle() const {
    return m_turning ? m_body->GetAngle() : m_angle;
}

void PhysicsBody::attach(ColliderLink& collider) {
    m_colliders.push_back(&collider);
}

void PhysicsBody::detach(ColliderLink& collider) {
    m_colliders.erase(std::remove(m_colliders.begin(), m_colliders.end(), &collider), m_colliders.end());
}

void PhysicsBody::setEnabled(bool enabled) {
    // Returning early keeps `m_moved` untouched when nothing changes.
    if (m_body->IsEnabled() == enabled) return;
    m_body->SetEnabled(enabled);
    m_moved = true;
}

void PhysicsBody::setType(b2BodyType type) {
    if (m_body->GetType() == type) return;
    m_body->SetType(type);
    // Box2D would find the new contacts only after the next step's collision pass; a teleport in place
    // makes it look for them first, so that overlaps go on without a gap.
    m_body->SetTransform(m_body->GetPosition(), m_body->GetAngle());
    updateMass();
    m_moved = true;
    noteTurning();
}

void PhysicsBody::setFixedRotation(bool fixed) {
    m_body->SetFixedRotation(fixed);
    noteTurning();
}

void PhysicsBody::setAngularVelocity(float radiansPerSecond) {
    m_body->SetAngularVelocity(radiansPerSecond);
    noteTurning();
}

bool PhysicsBody::turnsByItself() const {
    switch (m_body->GetType()) {
    case b2_dynamicBody:
        return !m_body->IsFixedRotation();
    case b2_kinematicBody:
        return m_body->GetAngularVelocity() != 0;
    case b2_staticBody:
        break;
    }
    return false;
}

void PhysicsBody::noteTurning() {
    if (turnsByItself() != m_turning) m_replace = true;
}

// At density 1 a shape's mass equals its area, so the first pass sums the solid area and the
// second gives all solid fixtures the same density. With mass 6 over boxes of area 1 and 2 the
// density is 2, and the boxes weigh 2 and 4. Overlapping fixtures each count in full.
void PhysicsBody::updateMass() {
    if (!m_rigidbody) return;
    float area = 0;
    for (b2Fixture* f = m_body->GetFixtureList(); f; f = f->GetNext()) {
        if (f->IsSensor()) continue;
        b2MassData unit;
        f->GetShape()->ComputeMass(&unit, 1);
        area += unit.mass;
    }
    const float mass = m_rigidbody->mass();
    for (b2Fixture* f = m_body->GetFixtureList(); f; f = f->GetNext())
        f->SetDensity(f->IsSensor() || area <= 0 ? 0 : mass / area);
    // `SetDensity` alone leaves the body's mass as it was.
    m_body->ResetMassData();
    if (area <= 0 && isDynamic()) {
        // Outlines and triggers have no area: the body is a point of the set mass that does not turn.
        b2MassData point;
        point.mass = mass;
        point.center.SetZero();
        point.I = 0;
        m_body->SetMassData(&point);
    }
}

void PhysicsBody::teleport() {
    const Transform& transform = m_owner->transform();
    const Affine& world3 = transform.worldMatrix();
    const Affine2 world = Affine2::fromAffine(world3);
    m_version = transform.version();
    m_moved = true;
    m_replace = false;
    if (!world.isFinite() || !std::isfinite(world3.t.z)) {
        Log::debug("physics: object \"" + m_owner->name() +
                   "\" has a transform that is not finite; its body stays");
        return;
    }
    m_angle = bodyAngle(world);
    m_turning = turnsByItself();
    m_body->SetTransform({world.t.x, world.t.y}, m_turning ? m_angle : 0);
    m_writtenPosition = m_body->GetPosition();
    m_writtenAngle = m_body->GetAngle();
    m_mirrored = world.mirrors();
    m_z = world3.t.z;
    m_eulerDegrees = transform.eulerAngles();
    if (m_body->GetType() == b2_staticBody)
        wakeTouching();
    else
        m_body->SetAwake(true);
}

void PhysicsBody::syncFromTransform(std::vector<ColliderLink*>& moved) {
    const bool teleported = m_replace || m_owner->transform().version() != m_version;
    if (teleported) teleport();
    for (ColliderLink* collider : m_colliders)
        if (!collider->sync(teleported)) moved.push_back(collider);
    if (!m_reshaped) return;
    m_reshaped = false;
    // Placing the body makes Box2D work the broad phase out afresh from the shapes.
    m_body->SetTransform(m_body->GetPosition(), m_body->GetAngle());
    updateMass();
    // As after a teleport: an awake kinematic body wakes what it touches in Box2D's own step.
    if (m_body->GetType() == b2_staticBody)
        wakeTouching();
    else if (m_body->GetType() == b2_kinematicBody)
        m_body->SetAwake(true);
}

void PhysicsBody::writeToTransform() {
    // Static, sleeping and disabled bodies are not moved by the step, so their transforms are left
    // alone.
    if (m_body->GetType() == b2_staticBody || !m_body->IsAwake() || !m_body->IsEnabled()) return;
    const b2Vec2 position = m_body->GetPosition();
    const float angle = m_body->GetAngle();
    if (position == m_writtenPosition && angle == m_writtenAngle) return;
    Transform& transform = m_owner->transform();
    transform.setPosition({position.x, position.y, m_z});
    // A body that only slid keeps its Euler angles exactly as game code set them.
    if (angle != m_writtenAngle) {
        const float degrees = (m_mirrored ? -angle : angle) * RAD_TO_DEG;
        transform.setEulerAngles({m_eulerDegrees.x, m_eulerDegrees.y, degrees});
    }
    m_writtenPosition = position;
    m_writtenAngle = angle;
    m_version = transform.version();
}

void PhysicsBody::noteStepStart(uint32_t step) {
    m_stepFrom = m_owner->transform().position().xy();
    m_fromStep = step;
}

void PhysicsBody::showDrawnMotion(float fraction) {
    if (m_fromStep == 0 || m_body->GetType() == b2_staticBody) return;
    Transform& transform = m_owner->transform();
    const Vec2 at = transform.position().xy();
    if (m_toStep != m_fromStep) {
        m_stepTo = at;
        m_toStep = m_fromStep;
    }
    const Vec2 back = m_stepFrom - m_stepTo;
    const bool placed = at != m_stepTo || back.length() > PLACED_DISTANCE;
    transform.setDrawnOffset(placed ? Vec2{} : back * (1 - fraction));
}

void PhysicsBody::wakeTouching() {
    // A disabled body has no proxies in the broad phase, so there are no boxes to ask for.
    if (!m_body->IsEnabled()) return;
    for (b2Fixture* f = m_body->GetFixtureList(); f; f = f->GetNext()) {
        // A chain shape has one child per edge, each with its own box. The query compares boxes,
        // not shapes, so a near neighbour may be woken without touching.
        for (int32 child = 0, n = f->GetShape()->GetChildCount(); child < n; ++child) {
            m_world.forEachProxy(f->GetAABB(child), [](b2Fixture& other, int32) {
                b2Body* body = other.GetBody();
                if (body->GetType() == b2_dynamicBody && !body->IsAwake()) body->SetAwake(true);
            });
        }
    }
}
