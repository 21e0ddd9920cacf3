#pragma once

#include "platform/core/ContactKind.hpp"
#include "platform/core/Math.hpp"

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class Behaviour;
class Collider2D;
class ColliderLink;
class GameObject;

/// One thing to tell the behaviours after a step, about two colliders ordered by creation.
struct ContactReport {
    using Kind = ContactKind;

    Kind kind = Kind::TriggerEnter;
    uint64_t key = 0;
    Collider2D* first = nullptr;
    Collider2D* second = nullptr;
    /// Collision data: the normal points from `first` to `second`.
    Vec2 normal;
    std::array<Vec2, 2> points{};
    int pointCount = 0;
    Vec2 firstVelocity, secondVelocity;
    /// Cleared when a collider of the pair leaves the simulation before the report is delivered.
    bool valid = true;
};

/// The trigger overlaps known after the last step and the queue of reports for the behaviours.
/// Overlaps are kept per collider pair, so that rebuilding fixtures or switching body types does not
/// look like leaving and entering again.
class ContactReports {
public:
    using LinkPair = std::pair<ColliderLink*, ColliderLink*>;

    /// Identifies a collider pair whatever the order: the lower creation id in the high half.
    static uint64_t pairKey(const ColliderLink& a, const ColliderLink& b);

    /// Whether some behaviour of either side handles reports of `kind`; no other report is built.
    static bool heard(ContactKind kind, const Collider2D& a, const Collider2D& b);

    /// Queues a collision report (from inside the step).
    void addCollision(const ContactReport& report);
    /// Compares the trigger pairs overlapping after step `step` with those of the step before and queues
    /// enter, stay and leave reports. No leave is queued for an object marked for destruction.
    void updateTriggers(uint32_t step, const std::vector<LinkPair>& overlapping);
    /// Forgets the overlaps of `collider` without leave reports and drops its queued reports; costs
    /// what the collider has, not what all colliders have.
    void forget(const Collider2D& collider);
    /// Sorts the queue and hands every valid report to the behaviours of both sides.
    void deliver();

private:
    struct Overlap {
        Collider2D* first;
        Collider2D* second;
        uint32_t lastStep;
    };
    /// Where a report goes in the delivery order; sorting these moves far less than the reports.
    struct Order {
        uint64_t key;
        ContactReport::Kind kind;
        uint32_t index;
    };

    void queue(ContactReport::Kind kind, uint64_t key, Collider2D& first, Collider2D& second);
    void enter(uint64_t key, const Overlap& overlap);
    void leave(uint64_t key, const Overlap& overlap);
    void indexQueue();
    void deliverSide(ContactReport& report, bool firstSide);
    template <class Hook> void callBehaviours(GameObject& object, ContactReport& report, Hook hook);

    std::unordered_map<uint64_t, Overlap> m_overlaps;
    /// The keys of each collider's overlaps.
    std::unordered_map<const Collider2D*, std::vector<uint64_t>> m_overlapsOf;
    std::vector<ContactReport> m_queue;
    /// Where each collider's reports are in the queue: built when a collider is first forgotten while
    /// reports wait, as destructions come in bursts during delivery.
    std::unordered_map<const Collider2D*, std::vector<uint32_t>> m_queuedOf;
    bool m_queueIndexed = false;
    std::vector<Order> m_order;
};
