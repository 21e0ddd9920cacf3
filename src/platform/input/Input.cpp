#include "platform/input/Input.hpp"

#include "platform/core/Engine.hpp"

#include <utility>

bool Input::getKey(Key key) {
    return !keysHeld() && Engine::instance().input().held(key);
}
bool Input::getKeyDown(Key key) {
    return !keysHeld() && Engine::instance().input().pressed(key);
}
bool Input::getKeyUp(Key key) {
    return !keysHeld() && Engine::instance().input().released(key);
}
bool Input::lastPressWasTouch() {
    return Engine::instance().input().m_lastPressTouch;
}
bool Input::keysHeld() {
    return Engine::instance().input().m_holds > 0;
}

void Input::beginFrame() {
    m_down.fill(false);
    m_up.fill(false);
    m_pointerEvents.clear();
}

void Input::setKey(Key key, bool down) {
    const size_t i = index(key);
    if (down && !m_held[i]) {
        m_down[i] = true;
        m_lastPressTouch = false;
    }
    if (!down && m_held[i]) m_up[i] = true;
    m_held[i] = down;
}

void Input::addPointerEvent(const PointerEvent& event) {
    // Finger 0 is the mouse.
    if (event.type == PointerEvent::Type::Press) m_lastPressTouch = event.finger > 0;
    m_pointerEvents.push_back(event);
}

void Input::startCapture() {
    m_capturing = true;
    m_captured.reset();
}

void Input::cancelCapture() {
    m_capturing = false;
}

void Input::capture(Captured caught) {
    m_capturing = false;
    m_captured = std::move(caught);
}

std::optional<Input::Captured> Input::takeCaptured() {
    return std::exchange(m_captured, std::nullopt);
}

void Input::setTextEntry(bool on) {
    m_textEntry = on;
    m_typed.clear();
}
