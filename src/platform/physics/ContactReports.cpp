#include "platform/physics/ContactReports.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/ColliderLink.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <tuple>

// The ids are widened to 64 bits before the shift, as shifting a 32-bit value by 32 would be
// undefined. Ids 7 and 3 give 3 in the high half and 7 in the low half, in either argument order.
uint64_t ContactReports::pairKey(const ColliderLink& a, const ColliderLink& b) {
    const uint64_t low = std::min(a.id(), b.id()), high = std::max(a.id(), b.id());
    return low << 32 | high;
}

namespace {
bool heardBy(ContactKinds bit, const Collider2D& collider) {
    const GameObject& own = collider.gameObject();
    if (own.handledContacts() & bit) return true;
    // The body's object hears about its children's colliders too.
    const Rigidbody2D* body = collider.attachedRigidbody();
    return body && &body->gameObject() != &own && (body->gameObject().handledContacts() & bit);
}

void eraseKey(std::unordered_map<const Collider2D*, std::vector<uint64_t>>& keysOf,
              const Collider2D* collider, uint64_t key) {
    auto it = keysOf.find(collider);
    if (it == keysOf.end()) return;
    std::erase(it->second, key);
    if (it->second.empty()) keysOf.erase(it);
}
} // namespace

bool ContactReports::heard(ContactKind kind, const Collider2D& a, const Collider2D& b) {
    const ContactKinds bit = contactBit(kind);
    return heardBy(bit, a) || heardBy(bit, b);
}

void ContactReports::addCollision(const ContactReport& report) {
    m_queue.push_back(report);
    m_queueIndexed = false;
}

void ContactReports::queue(ContactReport::Kind kind, uint64_t key, Collider2D& first, Collider2D& second) {
    if (!heard(kind, first, second)) return;
    ContactReport report;
    report.kind = kind;
    report.key = key;
    report.first = &first;
    report.second = &second;
    m_queue.push_back(report);
    m_queueIndexed = false;
}

void ContactReports::enter(uint64_t key, const Overlap& overlap) {
    m_overlapsOf[overlap.first].push_back(key);
    m_overlapsOf[overlap.second].push_back(key);
}

void ContactReports::leave(uint64_t key, const Overlap& overlap) {
    eraseKey(m_overlapsOf, overlap.first, key);
    eraseKey(m_overlapsOf, overlap.second, key);
}

void ContactReports::updateTriggers(uint32_t step, const std::vector<LinkPair>& overlapping) {
    for (auto [a, b] : overlapping) {
        if (b->id() < a->id()) std::swap(a, b);
        const uint64_t key = pairKey(*a, *b);
        auto [it, entered] = m_overlaps.try_emplace(key, Overlap{&a->collider(), &b->collider(), step});
        if (entered) {
            enter(key, it->second);
            queue(ContactReport::Kind::TriggerEnter, key, a->collider(), b->collider());
        } else if (it->second.lastStep != step) {
            it->second.lastStep = step;
            queue(ContactReport::Kind::TriggerStay, key, a->collider(), b->collider());
        }
    }
    // In the map's own order: the leave reports are sorted by pair before delivery.
    for (auto it = m_overlaps.begin(); it != m_overlaps.end();) {
        const Overlap& o = it->second;
        if (o.lastStep == step) {
            ++it;
            continue;
        }
        if (!o.first->gameObject().isDestroyed() && !o.second->gameObject().isDestroyed())
            queue(ContactReport::Kind::TriggerExit, it->first, *o.first, *o.second);
        leave(it->first, o);
        it = m_overlaps.erase(it);
    }
}

void ContactReports::forget(const Collider2D& collider) {
    if (auto keys = m_overlapsOf.extract(&collider)) {
        for (uint64_t key : keys.mapped()) {
            auto it = m_overlaps.find(key);
            if (it == m_overlaps.end()) continue;
            const Collider2D* other = it->second.first == &collider ? it->second.second : it->second.first;
            eraseKey(m_overlapsOf, other, key);
            m_overlaps.erase(it);
        }
    }
    if (m_queue.empty()) return;
    indexQueue();
    auto queued = m_queuedOf.find(&collider);
    if (queued == m_queuedOf.end()) return;
    for (uint32_t index : queued->second)
        m_queue[index].valid = false;
}

void ContactReports::indexQueue() {
    if (m_queueIndexed) return;
    m_queuedOf.clear();
    for (uint32_t i = 0; i < m_queue.size(); ++i) {
        m_queuedOf[m_queue[i].first].push_back(i);
        m_queuedOf[m_queue[i].second].push_back(i);
    }
    m_queueIndexed = true;
}

void ContactReports::deliver() {
    // By pair, then kind; reports of one kind for one pair (several fixtures) keep the order they came in.
    m_order.clear();
    for (uint32_t i = 0; i < m_queue.size(); ++i)
        m_order.push_back({m_queue[i].key, m_queue[i].kind, i});
    std::sort(m_order.begin(), m_order.end(), [](const Order& x, const Order& y) {
        return std::tie(x.key, x.kind, x.index) < std::tie(y.key, y.kind, y.index);
    });
    // By index and without holding on to the vector: handlers only clear `valid` flags.
    for (const Order& entry : m_order) {
        if (m_queue[entry.index].valid) deliverSide(m_queue[entry.index], true);
        if (m_queue[entry.index].valid) deliverSide(m_queue[entry.index], false);
    }
    m_queue.clear();
    m_queuedOf.clear();
    m_queueIndexed = false;
}

template <class Hook>
void ContactReports::callBehaviours(GameObject& object, ContactReport& report, Hook hook) {
    const ContactKinds bit = contactBit(report.kind);
    if (!(object.handledContacts() & bit)) return;
    const auto& components = object.components();
    for (size_t i = 0, n = components.size(); i < n && i < components.size() && report.valid; ++i) {
        Behaviour* behaviour = components[i]->asBehaviour();
        if (!behaviour || !(behaviour->handledContacts() & bit)) continue;
        if (!behaviour->isActiveAndEnabled() || object.isDestroyed()) continue;
        hook(*behaviour);
    }
}

namespace {
Collision2D collisionFor(const ContactReport& report, bool firstSide) {
    Collider2D& own = firstSide ? *report.first : *report.second;
    Collider2D& other = firstSide ? *report.second : *report.first;
    Collision2D collision;
    collision.collider = &other;
    collision.gameObject = &other.gameObject();
    collision.rigidbody = other.attachedRigidbody();
    collision.ownCollider = &own;
    // The stored normal points from the first collider to the second.
    collision.normal = firstSide ? -report.normal : report.normal;
    // If the first collider falls at (0, -5) onto a still second one, the first side gets (0, 5)
    // and the second side gets (0, -5).
    collision.relativeVelocity = firstSide ? report.secondVelocity - report.firstVelocity
                                           : report.firstVelocity - report.secondVelocity;
    collision.contacts = report.points;
    collision.contactCount = report.pointCount;
    return collision;
}
} // namespace

void ContactReports::deliverSide(ContactReport& report, bool firstSide) {
    Collider2D& own = firstSide ? *report.first : *report.second;
    Collider2D& other = firstSide ? *report.second : *report.first;
    auto hook = [&](Behaviour& b) {
        switch (report.kind) {
        case ContactReport::Kind::CollisionEnter:
            b.onCollisionEnter(collisionFor(report, firstSide));
            break;
        case ContactReport::Kind::TriggerEnter:
            b.onTriggerEnter(other);
            break;
        case ContactReport::Kind::TriggerStay:
            b.onTriggerStay(other);
            break;
        case ContactReport::Kind::TriggerExit:
            b.onTriggerExit(other);
            break;
        }
    };
    callBehaviours(own.gameObject(), report, hook);
    // A handler may just have invalidated the pair, so the collider is not asked for its body
    // after that.
    if (!report.valid) return;
    // The body's object hears about its children's colliders too.
    Rigidbody2D* body = own.attachedRigidbody();
    // Without the object comparison, a collider on the body's own object would have its behaviours
    // called twice.
    if (body && &body->gameObject() != &own.gameObject()) callBehaviours(body->gameObject(), report, hook);
}
