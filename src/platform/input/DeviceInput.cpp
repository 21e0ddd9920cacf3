#include "platform/input/DeviceInput.hpp"

#include "platform/core/Engine.hpp"

#include <algorithm>
#include <limits>
#include <optional>

namespace {
/// The stick counts as pushed beyond half way and as let go below a third: no chatter at the edge.
constexpr float STICK_PUSH = 0.5f;
constexpr float STICK_RELEASE = 0.33f;
/// Control numbers of the stick's directions, after the buttons.
constexpr int STICK_LEFT = 64;
constexpr int STICK_RIGHT = 65;
constexpr int STICK_DOWN = 66;
/// Keyboard keys hold keys under ids of their own, above every pad's.
constexpr std::uint32_t FIRST_KEYBOARD_SOURCE = 0x80000000u;
// Marks a pointer number as unused in `m_fingers`; the value is the lowest 64-bit integer, far
// from `MOUSE` and from small ids.
constexpr std::int64_t FREE_SLOT = std::numeric_limits<std::int64_t>::min();

/// The arrows and the keys bound to confirm and back still act while the keyboard types, so that a
/// screen with a text field can be walked and left by keys.
bool actsWhileTyping(const Input& input, const std::string& name) {
    if (name == "Left" || name == "Right" || name == "Up" || name == "Down") return true;
    for (Key key : input.bindings().keysOf(name))
        if (key == Key::Return || key == Key::Back) return true;
    return false;
}
} // namespace

bool DeviceInput::apply(const DeviceEvent& event, Engine& engine) {
    Input& input = engine.input();
    using T = DeviceEvent::Type;
    switch (event.type) {
    case T::Quit:
        engine.requestQuit();
        return false;
    case T::KeyDown:
    case T::KeyUp:
        return key(event, input);
    case T::PointerDown:
    case T::PointerMove:
    case T::PointerUp:
        pointer(event, input);
        return false;
    case T::PadButtonDown:
    case T::PadButtonUp:
        padButton(event, input);
        return false;
    case T::PadStick:
        stick(event, input);
        return false;
    case T::Text:
        if (input.textEntry()) input.type(event.text);
        return false;
    case T::PadRemoved:
        m_keys.releasePad(event.pad, input);
        m_sticks.erase(event.pad);
        return false;
    default:
        window(event, engine);
        return false;
    }
}

bool DeviceInput::key(const DeviceEvent& event, Input& input) {
    if (event.repeat || event.keyName.empty()) return false;
    const bool down = event.type == DeviceEvent::Type::KeyDown;
    // Alt+Enter and the fixed keys belong to the window, they are no game keys.
    if (event.keyName == "Return" && event.alt) return down;
    if (auto fixed = KeyBindings::fixedKey(event.keyName)) {
        m_keys.set(*fixed, keyboardSource(event.keyName), down, input);
        return down && *fixed == Key::F11;
    }
    if (down && input.capturing()) {
        input.capture({event.keyName, std::nullopt});
        return false;
    }
    if (input.textEntry() && !actsWhileTyping(input, event.keyName)) {
        if (down && event.keyName == "Backspace") input.type("\b");
        return false;
    }
    for (Key k : input.bindings().keysOf(event.keyName))
        m_keys.set(k, keyboardSource(event.keyName), down, input);
    return false;
}

std::uint32_t DeviceInput::keyboardSource(const std::string& name) {
    auto it = std::find(m_keyNames.begin(), m_keyNames.end(), name);
    if (it == m_keyNames.end()) it = m_keyNames.insert(m_keyNames.end(), name);
    return FIRST_KEYBOARD_SOURCE + static_cast<std::uint32_t>(it - m_keyNames.begin());
}

void DeviceInput::pointer(const DeviceEvent& event, Input& input) {
    using T = DeviceEvent::Type;
    PointerEvent p;
    p.type = event.type == T::PointerDown ? PointerEvent::Type::Press
             : event.type == T::PointerUp ? PointerEvent::Type::Release
                                          : PointerEvent::Type::Drag;
    // Window fractions become canvas units: 0.5, 0.5 gives 608, 352 whatever the window's size.
    p.x = event.x * CANVAS_WIDTH;
    p.y = event.y * CANVAS_HEIGHT;
    if (event.pointer == DeviceEvent::MOUSE) {
        // The mouse presses once and drags only while its button is down.
        const bool accepted = p.type == PointerEvent::Type::Press ? !m_mouseDown : m_mouseDown;
        if (!accepted) return;
        if (p.type != PointerEvent::Type::Drag) m_mouseDown = p.type == PointerEvent::Type::Press;
    } else {
        // Only a press may claim a number. A move or release of a finger that never pressed gets
        // 0, which belongs to the mouse, and is dropped.
        p.finger = pointerNumber(event.pointer, p.type == PointerEvent::Type::Press);
        if (p.finger == 0) return;
        // The number is freed after it was looked up, so the release event itself still carries
        // it.
        if (p.type == PointerEvent::Type::Release) m_fingers[static_cast<size_t>(p.finger - 1)] = FREE_SLOT;
    }
    input.addPointerEvent(p);
}

// Gives a finger its number from 1 up, the slot's index plus one. If fingers 50 and 51 land they
// get 1 and 2; once 50 lifts, a new finger 52 takes 1 while 51 keeps 2. The list grows only when
// no slot is free, so it is never longer than the most fingers down at once.
int DeviceInput::pointerNumber(std::int64_t finger, bool pressing) {
    auto it = std::find(m_fingers.begin(), m_fingers.end(), finger);
    if (it != m_fingers.end()) return static_cast<int>(it - m_fingers.begin()) + 1;
    if (!pressing) return 0;
    it = std::find(m_fingers.begin(), m_fingers.end(), FREE_SLOT);
    if (it == m_fingers.end()) it = m_fingers.insert(m_fingers.end(), FREE_SLOT);
    *it = finger;
    return static_cast<int>(it - m_fingers.begin()) + 1;
}

void DeviceInput::padButton(const DeviceEvent& event, Input& input) {
    const bool down = event.type == DeviceEvent::Type::PadButtonDown;
    if (down && input.capturing() && event.button != PadButton::Other) {
        input.capture({{}, event.button});
        return;
    }
    const std::uint32_t source = KeySources::padSource(event.pad, static_cast<int>(event.button));
    for (Key k : input.bindings().keysOf(event.button))
        m_keys.set(k, source, down, input);
}

void DeviceInput::stick(const DeviceEvent& event, Input& input) {
    Stick& s = m_sticks[event.pad];
    auto update = [&](bool& state, float amount, Key key, int control) {
        // The threshold depends on the present state. With x going to -0.6, -0.4 and -0.3, left is
        // pushed at 0.6 > 0.5, stays held at 0.4 > 0.33 and is let go at 0.3. Only changes reach
        // the keys.
        const bool now = amount > (state ? STICK_RELEASE : STICK_PUSH);
        if (now == state) return;
        state = now;
        m_keys.set(key, KeySources::padSource(event.pad, control), now, input);
    };
    update(s.left, -event.x, Key::Left, STICK_LEFT);
    update(s.right, event.x, Key::Right, STICK_RIGHT);
    update(s.down, event.y, Key::Down, STICK_DOWN);
}

// Pauses while the window is unfocused or minimised, and reports only changes of that combined
// state. Losing focus and then being minimised sends one pause; being restored without focus keeps
// the game paused until focus returns. The focus message goes out before the pause message it
// causes.
void DeviceInput::window(const DeviceEvent& event, Engine& engine) {
    using T = DeviceEvent::Type;
    if (event.type == T::FocusGained || event.type == T::FocusLost) {
        m_focused = event.type == T::FocusGained;
        engine.sendApplicationFocus(m_focused);
    }
    if (event.type == T::Minimized || event.type == T::Restored) m_minimized = event.type == T::Minimized;
    const bool paused = !m_focused || m_minimized;
    if (paused == m_paused) return;
    m_paused = paused;
    engine.sendApplicationPause(paused);
}
