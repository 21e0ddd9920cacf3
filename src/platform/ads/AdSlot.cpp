/*
 * Runs the state machine of one advertisement. Requests change the state at once and then tell the
 * host, while answers are queued on the host and change the state when delivered. Each answer
 * first checks that the state still fits, so a late or repeated one is ignored.
 */
#include "platform/ads/AdSlot.hpp"

#include "platform/ads/Advertising.hpp"

namespace {

/// Calls a hook through a copy: the hook's handlers may destroy the slot that holds it.
template <class Hook, class... Args> void run(const Hook& hook, const Args&... args) {
    Hook copy = hook;
    if (copy) copy(args...);
}

} // namespace

AdSlot::AdSlot(Advertising& host, AdKind kind, std::string unitId)
    : m_host(&host), m_kind(kind), m_unitId(std::move(unitId)) {
    m_host->adopt(*this);
}

AdSlot::~AdSlot() {
    // The host is null if it was destroyed first, as its destructor detaches the remaining slots.
    if (m_host) m_host->forget(*this);
}

void AdSlot::load() {
    if (!m_host || m_state != State::Empty) return;
    m_state = State::Loading;
    m_host->loadRequested(*this);
}

bool AdSlot::show() {
    if (!m_host || m_state != State::Loaded) return false;
    // Set before the host is told, so a nested show is refused.
    m_state = State::Showing;
    m_host->showRequested(*this);
    return true;
}

void AdSlot::hide() {
    if (!m_host || m_state != State::Showing) return;
    m_state = State::Loaded;
    m_host->hideRequested(*this);
}

void AdSlot::loadSucceeded() {
    later([this] {
        if (m_state != State::Loading) return;
        m_state = State::Loaded;
        // The hook has to come last, because it may destroy this slot.
        run(onLoaded);
    });
}

void AdSlot::loadFailed(std::string message) {
    later([this, message = std::move(message)] {
        if (m_state != State::Loading) return;
        m_state = State::Empty;
        run(onLoadFailed, message);
    });
}

void AdSlot::opened() {
    later([this] {
        if (m_state == State::Showing) run(onOpened);
    });
}

void AdSlot::ended(AdOutcome outcome) {
    later([this, outcome] {
        if (m_state != State::Showing) return;
        m_state = State::Empty;
        run(onEnded, outcome);
    });
}

void AdSlot::later(std::function<void()> change) {
    if (m_host) m_host->post(*this, std::move(change));
}
