/*
 * Forwards the work to `Impl`; the destructor is defaulted here because deleting `Impl` needs its
 * full definition.
 */
#include "platform/PhysicsWorld.hpp"

#include "platform/PhysicsWorldImpl.hpp"

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) {
    m_impl->step(seconds);
}

void PhysicsWorld::deliverReports() {
    m_impl->deliverReports();
}
