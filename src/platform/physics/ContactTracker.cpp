#include "platform/physics/ContactTracker.hpp"

#include "platform/physics/ColliderLink.hpp"
#include "platform/physics/ContactReports.hpp"
#include "platform/physics/LayerMatrix.hpp"

#include <utility>

namespace {
bool isSensorContact(const b2Contact& contact) {
    return contact.GetFixtureA()->IsSensor() || contact.GetFixtureB()->IsSensor();
}

uint64_t keyOf(const b2Contact& contact) {
    return ContactReports::pairKey(ColliderLink::of(*contact.GetFixtureA()),
                                   ColliderLink::of(*contact.GetFixtureB()));
}

Vec2 toVec2(b2Vec2 v) {
    return {v.x, v.y};
}
} // namespace

void ContactTracker::beginStep(uint32_t step) {
    m_step = step;
    m_inStep = true;
}

void ContactTracker::endStep() {
    m_inStep = false;
    // A pair may have touched again since it was listed, hence the count check. It may also be
    // listed twice, in which case the second lookup finds it already erased.
    for (uint64_t key : m_endedInStep) {
        auto it = m_solidPairs.find(key);
        if (it != m_solidPairs.end() && it->second.touching == 0) m_solidPairs.erase(it);
    }
    m_endedInStep.clear();
}

bool ContactTracker::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    return m_layers.meets(ColliderLink::of(*a).layer(), ColliderLink::of(*b).layer());
}

void ContactTracker::BeginContact(b2Contact* contact) {
    if (isSensorContact(*contact)) {
        m_touchingSensors.insert(contact);
        return;
    }
    // Creates the entry with a count of zero for an unknown pair. Its endedInStep is then 0, so
    // step numbers must start above 0 for the pair to count as new.
    SolidPair& pair = m_solidPairs[keyOf(*contact)];
    // A pair that let go of one chain edge and took the next within this step kept touching.
    const bool continues = pair.endedInStep == m_step;
    // The count rises even when no report is queued. A box on two ground edges goes 0 to 1 with a
    // report, then 1 to 2 without.
    if (pair.touching++ == 0 && !continues) queueCollision(*contact);
}

void ContactTracker::EndContact(b2Contact* contact) {
    if (isSensorContact(*contact)) {
        m_touchingSensors.erase(contact);
        return;
    }
    auto it = m_solidPairs.find(keyOf(*contact));
    if (it == m_solidPairs.end() || --it->second.touching > 0) return;
    if (m_inStep) {
        it->second.endedInStep = m_step;
        m_endedInStep.push_back(it->first);
    } else {
        // Outside a step there is no continuation to wait for, so the next touch of this pair is
        // reported as a new collision.
        m_solidPairs.erase(it);
    }
}

void ContactTracker::queueCollision(b2Contact& contact) {
    ColliderLink* a = &ColliderLink::of(*contact.GetFixtureA());
    ColliderLink* b = &ColliderLink::of(*contact.GetFixtureB());
    if (!ContactReports::heard(ContactKind::CollisionEnter, a->collider(), b->collider())) return;
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    ContactReport report;
    report.kind = ContactReport::Kind::CollisionEnter;
    report.key = ContactReports::pairKey(*a, *b);
    report.normal = toVec2(manifold.normal);
    report.pointCount = contact.GetManifold()->pointCount;
    for (int i = 0; i < report.pointCount && i < 2; ++i)
        report.points[static_cast<size_t>(i)] = toVec2(manifold.points[i]);
    report.firstVelocity = toVec2(contact.GetFixtureA()->GetBody()->GetLinearVelocity());
    report.secondVelocity = toVec2(contact.GetFixtureB()->GetBody()->GetLinearVelocity());
    if (b->id() < a->id()) {
        std::swap(a, b);
        std::swap(report.firstVelocity, report.secondVelocity);
        report.normal = -report.normal;
    }
    report.first = &a->collider();
    report.second = &b->collider();
    m_reports.addCollision(report);
}
