/*
 * Keeps delayed callbacks and coroutines in two vectors and works through both once per `run`,
 * callbacks first. Cancelling only sets a flag; `compact` removes flagged entries, at once when
 * idle or at the end of `run` when the cancelling happened during it. Entries therefore keep their
 * indices throughout a run, even when callbacks add more. Owners are held as raw pointers, so
 * `dropOwner` has to come before a behaviour goes away.
 */
#include "platform/core/Scheduler.hpp"

#include "platform/core/GameObject.hpp"

#include <algorithm>

void Scheduler::addInvoke(Behaviour& owner, std::string name, double due, float period, bool repeating) {
    // A negative period counts as 0; the growing order number breaks ties between equal due times.
    m_invokes.push_back(
        {&owner, std::move(name), due, std::max(period, 0.0f), repeating, false, m_nextOrder++});
}

void Scheduler::cancelInvokes(const Behaviour& owner, std::string_view name) {
    for (auto& i : m_invokes)
        if (i.owner == &owner && i.name == name) i.cancelled = true;
    if (!m_running) compact();
}

void Scheduler::cancelAllInvokes(const Behaviour& owner) {
    for (auto& i : m_invokes)
        if (i.owner == &owner) i.cancelled = true;
    if (!m_running) compact();
}

bool Scheduler::isInvoking(const Behaviour& owner, std::string_view name) const {
    return std::any_of(m_invokes.begin(), m_invokes.end(), [&](const Invocation& i) {
        return i.owner == &owner && i.name == name && !i.cancelled;
    });
}

RoutineId Scheduler::addRoutine(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return 0;
    Routine::Handle handle = routine.release();
    const RoutineId id = m_nextRoutine++;
    // The first stretch runs at once, inside this call. A routine that ends without suspending is
    // freed here and never stored, yet still gets a non-zero id.
    handle.resume();
    if (handle.done()) {
        handle.destroy();
        return id;
    }
    m_routines.push_back({&owner, id, handle, false});
    return id;
}

void Scheduler::stopRoutine(const Behaviour& owner, RoutineId id) {
    for (auto& r : m_routines)
        if (r.owner == &owner && r.id == id) r.stopped = true;
    if (!m_running) compact();
}

void Scheduler::stopRoutines(const Behaviour& owner) {
    for (auto& r : m_routines)
        if (r.owner == &owner) r.stopped = true;
    if (!m_running) compact();
}

void Scheduler::dropOwner(const Behaviour& owner) {
    cancelAllInvokes(owner);
    stopRoutines(owner);
}

void Scheduler::run(double gameTime, double realTime, unsigned long long frame) {
    m_running = true;
    // Entries added while running wait for the next frame, so a zero-delay repeat cannot spin.
    const size_t count = m_invokes.size();
    std::vector<size_t> due;
    for (size_t i = 0; i < count; ++i)
        if (!m_invokes[i].cancelled && m_invokes[i].due <= gameTime) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        if (m_invokes[a].due != m_invokes[b].due) return m_invokes[a].due < m_invokes[b].due;
        return m_invokes[a].order < m_invokes[b].order;
    });
    for (size_t index : due) {
        Invocation& entry = m_invokes[index];
        // An earlier callback in this run may have cancelled the entry or dropped its owner, so
        // the flag is checked before the owner is touched.
        if (entry.cancelled) continue;
        // Owner and name are copied because the callback may add invokes and reallocate the
        // vector, leaving `entry` dangling.
        Behaviour* owner = entry.owner;
        const std::string name = entry.name;
        if (entry.repeating) {
            // Missed repeats are skipped, not caught up: due 1.0 with period 0.5 at game time 2.2
            // moves to 1.5, then to 2.7. A period of 0 leaves `due` alone, so the callback fires
            // in each run.
            entry.due += entry.period > 0 ? entry.period : 0;
            if (entry.due <= gameTime && entry.period > 0) entry.due = gameTime + entry.period;
        } else {
            entry.cancelled = true;
        }
        if (!owner->gameObject().isDestroyed()) owner->call(name);
    }
    resumeRoutines(gameTime, realTime, frame);
    m_running = false;
    compact();
}

void Scheduler::resumeRoutines(double gameTime, double realTime, unsigned long long frame) {
    const size_t count = m_routines.size();
    for (size_t i = 0; i < count; ++i) {
        RoutineEntry& r = m_routines[i];
        if (r.stopped) continue;
        auto& promise = r.handle.promise();
        bool ready = false;
        switch (promise.waitKind) {
        case Routine::WaitKind::None:
            ready = true;
            break;
        case Routine::WaitKind::GameSeconds:
            ready = gameTime >= promise.waitUntil;
            break;
        case Routine::WaitKind::RealSeconds:
            ready = realTime >= promise.waitUntil;
            break;
        case Routine::WaitKind::Frame:
            // A wait stamped with frame 10 ends in frame 11 at the earliest.
            ready = frame > promise.waitFrame;
            break;
        }
        if (!ready || r.owner->gameObject().isDestroyed()) continue;
        Routine::Handle handle = r.handle;
        // Reset before resuming so that a new wait set by the routine during the resume is not
        // overwritten.
        promise.waitKind = Routine::WaitKind::None;
        handle.resume();
        // The vector may have grown during the resume; look the entry up again.
        if (handle.done()) m_routines[i].stopped = true;
    }
}

void Scheduler::compact() {
    m_invokes.erase(
        std::remove_if(m_invokes.begin(), m_invokes.end(), [](const Invocation& i) { return i.cancelled; }),
        m_invokes.end());
    // Partitioned rather than removed, since the stopped entries must keep valid handles until
    // their coroutine frames are destroyed.
    auto split = std::stable_partition(m_routines.begin(), m_routines.end(),
                                       [](const RoutineEntry& r) { return !r.stopped; });
    for (auto it = split; it != m_routines.end(); ++it)
        it->handle.destroy();
    m_routines.erase(split, m_routines.end());
}
