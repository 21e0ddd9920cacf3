#pragma once

#include "platform/input/DeviceEvent.hpp"
#include "platform/input/KeySources.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class Engine;

/// Turns device events into the engine's: keyboard keys and pad buttons into the input's keys by its
/// bindings, or into its capture while one waits (the left stick always gives Left, Right and Down),
/// the mouse (finger 0) and touch fingers (1, 2, … in the order they land, reusing freed numbers) into
/// pointer events in canvas units, focus and minimising into application pause and focus, closing
/// into a quit request.
class DeviceInput {
public:
    /// Applies one event. Returns true when it asks to switch full screen (F11, Alt+Enter).
    bool apply(const DeviceEvent& event, Engine& engine);

private:
    bool key(const DeviceEvent& event, Input& input);
    void pointer(const DeviceEvent& event, Input& input);
    void padButton(const DeviceEvent& event, Input& input);
    void stick(const DeviceEvent& event, Input& input);
    void window(const DeviceEvent& event, Engine& engine);
    int pointerNumber(std::int64_t pointer, bool pressing);
    /// The id under which keyboard key `name` holds keys.
    std::uint32_t keyboardSource(const std::string& name);

    struct Stick {
        bool left = false;
        bool right = false;
        bool down = false;
    };

    KeySources m_keys;
    std::vector<std::string> m_keyNames; ///< keyboard keys seen, by source id − the first one
    std::map<int, Stick> m_sticks;
    std::vector<std::int64_t> m_fingers; ///< finger ids by pointer number − 1; `FREE_SLOT` when free
    bool m_mouseDown = false;
    bool m_focused = true;
    bool m_minimized = false;
    bool m_paused = false;
};
