#pragma once

#include "platform/core/Coroutine.hpp"

#include <exception>
#include <utility>

/// A resumable routine: a C++20 coroutine that runs in steps and waits between them.
/// Write it as a member function returning `Routine` and start it with `Behaviour::startRoutine`;
/// it runs at once up to its first wait and is resumed in the frame's callback phase (after the
/// frame updates). Waits: `co_await WaitSeconds{s}` (game time: halts while the time scale is 0),
/// `co_await WaitRealSeconds{s}` (real time) and `co_await WaitFrame{}` (the next frame).
/// A routine is dropped when its behaviour's object is destroyed or deactivated, or by `stopRoutine`.
class Routine {
public:
    enum class WaitKind { None, GameSeconds, RealSeconds, Frame };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        double waitUntil = 0;             ///< game or real time at which the wait ends
        unsigned long long waitFrame = 0; ///< frame number after which a frame wait ends

        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : m_handle(h) {}
    Routine(Routine&& o) noexcept : m_handle(std::exchange(o.m_handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            m_handle = std::exchange(o.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return static_cast<bool>(m_handle); }
    bool done() const { return !m_handle || m_handle.done(); }
    Handle handle() const { return m_handle; }
    /// Gives up ownership of the coroutine frame (the scheduler takes it over).
    Handle release() { return std::exchange(m_handle, {}); }

private:
    void reset() {
        if (m_handle) m_handle.destroy();
        m_handle = {};
    }
    Handle m_handle;
};

namespace routine_detail {
/// Current times, read by the awaitables; kept by the engine.
double gameTime();
double realTime();
unsigned long long frameCount();
} // namespace routine_detail

/// Waits the given number of game seconds (scaled time).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::GameSeconds;
        h.promise().waitUntil = routine_detail::gameTime() + seconds;
    }
    void await_resume() const noexcept {}
};

/// Waits the given number of real seconds, whatever the time scale.
struct WaitRealSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::RealSeconds;
        h.promise().waitUntil = routine_detail::realTime() + seconds;
    }
    void await_resume() const noexcept {}
};

/// Waits until the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::Frame;
        h.promise().waitFrame = routine_detail::frameCount();
    }
    void await_resume() const noexcept {}
};
