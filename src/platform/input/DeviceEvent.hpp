#pragma once

#include "platform/input/Key.hpp"

#include <cstdint>
#include <string>

/// An input or window event as a front end reads it from its devices, before the engine hears of it.
struct DeviceEvent {
    enum class Type {
        Quit,        ///< the window was closed
        KeyDown,     ///< `keyName` went down (`repeat` for the system's auto-repeat); `alt` while Alt is held
        KeyUp,       ///< `keyName` went up
        PointerDown, ///< `pointer` pressed at `x`, `y`
        PointerMove, ///< `pointer` moved to `x`, `y`
        PointerUp,   ///< `pointer` let go at `x`, `y`
        FocusGained, ///< the window got the keyboard focus
        FocusLost,   ///< the window lost it
        Minimized,   ///< the window was minimised (hidden)
        Restored,    ///< the window shows again
        PadButtonDown, ///< `button` of pad `pad` went down
        PadButtonUp,   ///< `button` of pad `pad` went up
        PadStick,      ///< the left stick of pad `pad` moved to `x`, `y` (each −1..1, y downward)
        PadRemoved,    ///< pad `pad` was unplugged
        Text,          ///< `text` was typed (UTF-8, as the keyboard layout and input method make it)
    };
    Type type = Type::Quit;
    /// The keyboard key as the system names it ("Space", "Z", "Left", "Keypad Enter", "F11").
    std::string keyName;
    std::string text;
    bool repeat = false;
    bool alt = false;
    /// Which pointer: `MOUSE`, or a touch finger's own id.
    std::int64_t pointer = MOUSE;
    /// Pointer position as a fraction of the window (0..1 from the top-left), or the stick's position.
    float x = 0;
    float y = 0;
    int pad = 0;
    PadButton button = PadButton::Other;

    static constexpr std::int64_t MOUSE = -1;
};
