#include "platform/physics/PhysicsWorld.hpp"

#include "platform/physics/PhysicsWorldImpl.hpp"

PhysicsWorld::PhysicsWorld() : m_impl(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::step(float seconds) {
    m_impl->step(seconds);
}

void PhysicsWorld::deliverReports() {
    m_impl->deliverReports();
}

void PhysicsWorld::showDrawnMotion(float fraction) {
    m_impl->showDrawnMotion(fraction);
}
