#pragma once

#include "platform/core/Engine.hpp"
#include "platform/core/FrontEnd.hpp"
#include "platform/core/Math.hpp"
#include "platform/input/Input.hpp"

#include <vector>

/// A front end without a screen whose input is queued by the test: it reaches the engine in the next
/// frame's input step, as a device's would.
class ScriptedInput : public FrontEnd {
public:
    void pressBackKey() { m_backKey = true; }
    /// Taps `key`: down in the next frame, up in the one after.
    void tap(Key key) { m_taps.push_back(key); }
    void press(int finger, Vec2 at) { m_pointers.push_back({PointerEvent::Type::Press, at.x, at.y, finger}); }
    void release(int finger, Vec2 at) {
        m_pointers.push_back({PointerEvent::Type::Release, at.x, at.y, finger});
    }

    void pollEvents(Engine& engine) override {
        engine.input().setKey(Key::Escape, m_backKey);
        m_backKey = false;
        for (Key key : m_tapped)
            engine.input().setKey(key, false);
        for (Key key : m_taps)
            engine.input().setKey(key, true);
        m_tapped.swap(m_taps);
        m_taps.clear();
        for (const PointerEvent& event : m_pointers)
            engine.input().addPointerEvent(event);
        m_pointers.clear();
    }
    void render(Engine&) override {}

private:
    bool m_backKey = false;
    std::vector<Key> m_taps;
    std::vector<Key> m_tapped;
    std::vector<PointerEvent> m_pointers;
};
