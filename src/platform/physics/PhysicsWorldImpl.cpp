#include "platform/physics/PhysicsWorldImpl.hpp"

#include "platform/physics/ColliderLink.hpp"
#include "platform/physics/PhysicsBody.hpp"

#include <algorithm>

namespace {
const b2Vec2 DEFAULT_GRAVITY{0, -9.81f};
}

PhysicsWorld::Impl::Impl() : m_world(DEFAULT_GRAVITY), m_tracker(m_layers, m_reports) {
    m_world.SetContactFilter(&m_tracker);
    m_world.SetContactListener(&m_tracker);
}

void PhysicsWorld::Impl::setLayersIgnored(int a, int b, bool ignore) {
    // An unchanged pair returns early, which spares refiltering every collider.
    if (m_layers.ignored(a, b) == ignore) return;
    m_layers.setIgnored(a, b, ignore);
    for (PhysicsBody* body : m_bodies)
        for (ColliderLink* collider : body->colliders())
            collider->refilter();
}

void PhysicsWorld::Impl::add(PhysicsBody& body) {
    m_bodies.push_back(&body);
}

void PhysicsWorld::Impl::remove(PhysicsBody& body) {
    auto it = std::find(m_bodies.begin(), m_bodies.end(), &body);
    if (it != m_bodies.end()) m_bodies.erase(it);
}

void PhysicsWorld::Impl::forget(ColliderLink& collider) {
    m_overlaps.forget(collider);
    m_reports.forget(collider.collider());
}

void PhysicsWorld::Impl::step(float seconds) {
    ++m_step;
    syncTransforms();
    for (PhysicsBody* body : m_bodies)
        body->noteStepStart(m_step);
    m_tracker.beginStep(m_step);
    m_world.Step(seconds, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
    m_tracker.endStep();
    for (PhysicsBody* body : m_bodies)
        body->writeToTransform();
    m_overlaps.update(m_bodies, m_layers);
    gatherTriggerPairs();
    m_reports.updateTriggers(m_step, m_overlapping);
}

void PhysicsWorld::Impl::showDrawnMotion(float fraction) {
    for (PhysicsBody* body : m_bodies)
        body->showDrawnMotion(fraction);
}

void PhysicsWorld::Impl::syncTransforms() {
    // By index: a collider leaving its implicit body for a new one may add a body.
    for (size_t i = 0; i < m_bodies.size(); ++i)
        m_bodies[i]->syncFromTransform(m_reattach);
    for (ColliderLink* collider : m_reattach)
        collider->reattach();
    // Clearing keeps the capacity, so the list can be reused without a new allocation.
    m_reattach.clear();
}

void PhysicsWorld::Impl::gatherTriggerPairs() {
    // The list is rebuilt from nothing on each step, so a pair that no longer overlaps is simply
    // absent from it.
    m_overlapping.clear();
    // The set's order follows addresses, which differ from run to run and platform to platform; it
    // reaches no handler, since one pair gives one report of a kind and reports go out sorted by pair.
    for (b2Contact* contact : m_tracker.touchingSensors())
        m_overlapping.emplace_back(&ColliderLink::of(*contact->GetFixtureA()),
                                   &ColliderLink::of(*contact->GetFixtureB()));
    m_overlapping.insert(m_overlapping.end(), m_overlaps.pairs().begin(), m_overlaps.pairs().end());
}
