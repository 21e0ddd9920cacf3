#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

/// An event of an advertisement (loaded, closed, ...) that any number of handlers subscribe to.
/// Advertising implementations emit events only during `Advertising::update`, on the game thread.
template <class... Args> class AdEvent {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = std::uint64_t;

    /// Adds a handler; keep the returned id to unsubscribe before the handler's owner goes away.
    Subscription subscribe(Handler handler) {
        m_handlers.emplace_back(++m_lastId, std::move(handler));
        return m_lastId;
    }
    /// Removes a handler; unknown ids are ignored. Safe inside a handler of this event.
    void unsubscribe(Subscription id) {
        std::erase_if(m_handlers, [id](const auto& entry) { return entry.first == id; });
    }
    /// Calls every handler in subscription order; handlers may subscribe and unsubscribe meanwhile.
    void emit(Args... args) const {
        auto handlers = m_handlers;
        for (const auto& [id, handler] : handlers)
            handler(args...);
    }

private:
    std::vector<std::pair<Subscription, Handler>> m_handlers;
    Subscription m_lastId = 0;
};
