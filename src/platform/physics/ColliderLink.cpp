#include "platform/physics/ColliderLink.hpp"

#include "platform/physics/Collider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/physics/PhysicsBody.hpp"
#include "platform/physics/PhysicsWorldImpl.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/ShapeBuilder.hpp"

namespace {
// Placements closer than this (in map units and scale factors) keep their fixtures.
constexpr float PLACEMENT_TOLERANCE = 1e-4f;
} // namespace

ColliderLink::ColliderLink(PhysicsWorld::Impl& world, Collider2D& collider)
    : m_world(world), m_collider(&collider), m_id(world.nextColliderId()) {}

ColliderLink& ColliderLink::of(const Collider2D& collider) {
    return *collider.m_link;
}

ColliderLink::~ColliderLink() {
    // Leaving comes first because it still reports to the world through `fixturesGoing`.
    if (m_body) leave();
    m_world.forget(*this);
}

bool ColliderLink::isTrigger() const {
    return m_collider->isTrigger();
}

bool ColliderLink::wantsSimulation() const {
    return m_collider->enabled() && m_collider->gameObject().activeInHierarchy();
}

void ColliderLink::refresh() {
    const bool wanted = wantsSimulation();
    // Nothing to do when the wanted state already holds, so repeated calls neither rebuild
    // fixtures nor lose overlaps.
    if (wanted == (m_body != nullptr)) return;
    if (wanted) {
        enter(nullptr);
    } else {
        leave();
        m_world.forget(*this);
    }
}

void ColliderLink::rebuild() {
    if (!m_body) return;
    destroyFixtures();
    build();
}

// Picks a body again, passing over `leaving`. The link stays put if the nearest rigid body is the
// current one, or if there is none and the current body is already static. A collider whose object
// is destroyed leaves without entering another body.
void ColliderLink::reattach(const Rigidbody2D* leaving) {
    if (!m_body) return;
    const bool going = m_collider->gameObject().isDestroyed();
    Rigidbody2D* rigidbody = going ? nullptr : nearestRigidbody(leaving);
    if (rigidbody ? &rigidbody->physicsBody() == m_body : !m_body->rigidbody()) return;
    leave();
    if (!going) enter(leaving);
}

void ColliderLink::applyMaterial() {
    for (b2Fixture* f : m_fixtures) {
        f->SetFriction(m_collider->friction());
        f->SetRestitution(m_collider->bounciness());
    }
}

void ColliderLink::refilter() {
    for (b2Fixture* f : m_fixtures)
        f->Refilter();
    m_changed = true;
}

bool ColliderLink::sync(bool bodyMoved) {
    const GameObject& object = m_collider->gameObject();
    if (object.layer() != m_layer) {
        m_layer = object.layer();
        refilter();
    }
    const bool onChild = &object != &m_body->owner();
    if (!bodyMoved) {
        if (!onChild) return true;
        const Transform& transform = object.transform();
        if (transform.version() - m_body->owner().transform().version() == m_versionLead &&
            transform.parent() == m_parent)
            return true;
    }
    if (onChild || !m_body->rigidbody()) {
        // The object may have been moved under another body, or out from under this one.
        Rigidbody2D* rigidbody = nearestRigidbody(nullptr);
        if (rigidbody ? &rigidbody->physicsBody() != m_body : m_body->rigidbody() != nullptr) return false;
    }
    const Affine2 now = placement();
    if (now.near(m_placement, PLACEMENT_TOLERANCE)) {
        rememberPlacement(m_placement);
        return true;
    }
    if (!reshape(now)) rebuild();
    return true;
}

bool ColliderLink::reshape(const Affine2& toBody) {
    if (m_fixtures.empty() || !toBody.isFinite()) return false;
    ShapeBuilder builder(toBody, m_fixtures);
    m_collider->addShapes(builder);
    if (!builder.reshaped()) return false;
    rememberPlacement(toBody);
    m_changed = true;
    m_body->noteReshaped();
    return true;
}

void ColliderLink::enter(const Rigidbody2D* leaving) {
    if (Rigidbody2D* rigidbody = nearestRigidbody(leaving)) {
        m_body = &rigidbody->physicsBody();
    } else {
        // With no rigid body in the parent chain, the link owns a static body for its own object.
        m_staticBody =
            std::make_unique<PhysicsBody>(m_world, m_collider->gameObject(), nullptr, b2_staticBody);
        m_body = m_staticBody.get();
    }
    m_body->attach(*this);
    build();
}

void ColliderLink::leave() {
    destroyFixtures();
    m_body->detach(*this);
    m_body->updateMass();
    m_body = nullptr;
    // Released last, since `m_body` may point to this body throughout the steps above.
    m_staticBody.reset();
}

void ColliderLink::build() {
    const GameObject& object = m_collider->gameObject();
    m_layer = object.layer();
    m_changed = true;
    const Affine2 toBody = placement();
    // Stored before the finite check, so `sync` has this placement to compare with even when no
    // shape is made.
    rememberPlacement(toBody);
    if (!toBody.isFinite()) {
        Log::debug("physics: collider of \"" + object.name() +
                   "\" has a transform that is not finite; no shape");
        return;
    }
    b2FixtureDef prototype;
    prototype.friction = m_collider->friction();
    prototype.restitution = m_collider->bounciness();
    prototype.isSensor = m_collider->isTrigger();
    // Fixtures bring no mass of their own; `updateMass` is called after they are added.
    prototype.density = 0;
    prototype.userData.pointer = reinterpret_cast<uintptr_t>(this);
    ShapeBuilder builder(m_body->body(), toBody, prototype, m_fixtures);
    m_collider->addShapes(builder);
    if (builder.dropped() > 0)
        Log::debug("physics: collider of \"" + object.name() + "\" dropped " +
                   std::to_string(builder.dropped()) + " degenerate shape(s)");
    m_body->updateMass();
    if (!m_body->isDynamic()) m_body->wakeTouching();
}

void ColliderLink::destroyFixtures() {
    // The world is told while the fixtures still exist, before the pointers to them become
    // invalid.
    m_world.fixturesGoing(*this);
    for (b2Fixture* f : m_fixtures)
        m_body->body().DestroyFixture(f);
    m_fixtures.clear();
    m_changed = true;
}

Affine2 ColliderLink::placement() const {
    const Affine2 world = Affine2::fromAffine(m_collider->transform().worldMatrix());
    // Gives the object's transform relative to the body: with the body's frame shifted by (10, 0)
    // and the object by (12, 0), the result is a shift of (2, 0).
    return m_body->frame().rigidInverse() * world;
}

void ColliderLink::rememberPlacement(const Affine2& placement) {
    const Transform& transform = m_collider->transform();
    m_placement = placement;
    m_parent = transform.parent();
    m_versionLead = transform.version() - m_body->owner().transform().version();
}

Rigidbody2D* ColliderLink::nearestRigidbody(const Rigidbody2D* leaving) const {
    // The search starts at the collider's own object, so its own rigid body wins over a parent's.
    // One that is leaving or has no physics body is passed over, and the search continues upwards.
    for (const GameObject* o = &m_collider->gameObject(); o; o = o->parent())
        for (const auto& component : o->components())
            if (auto* rigidbody = dynamic_cast<Rigidbody2D*>(component.get());
                rigidbody && rigidbody != leaving && rigidbody->m_body)
                return rigidbody;
    return nullptr;
}
