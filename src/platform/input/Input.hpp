#pragma once

#include "platform/input/Key.hpp"
#include "platform/input/KeyBindings.hpp"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Size of the canvas that pointer coordinates refer to: origin at the top-left, y downward. The front
/// end scales window pixels to it, so input tracks replay the same on any window size.
constexpr float CANVAS_WIDTH = 1216;
constexpr float CANVAS_HEIGHT = 704;

/// One pointer event of a frame: a finger (or the mouse, finger 0) pressing, dragging or releasing.
struct PointerEvent {
    enum class Type { Press, Drag, Release };
    Type type = Type::Press;
    float x = 0; ///< canvas units from the left edge
    float y = 0; ///< canvas units from the top edge
    int finger = 0;
};

/// Keyboard state for the current frame: held keys and the edges of this frame, and the frame's
/// pointer events (routed to the UI by the canvas).
class Input {
public:
    /// True while the key is held.
    static bool getKey(Key key);
    /// True in the frame the key went down.
    static bool getKeyDown(Key key);
    /// True in the frame the key went up.
    static bool getKeyUp(Key key);
    /// Whether a modal screen holds the keys now (see `holdKeys`).
    static bool keysHeld();
    /// True when the latest press of the run, of a key, a pad button, the mouse or a finger, was a
    /// finger's on the screen. False before any press.
    static bool lastPressWasTouch();

    // Fed by the front end or an input track --------------------------------------------------------
    /// Clears this frame's edges and pointer events; the engine calls it before events are read.
    void beginFrame();
    /// Records a key going down or up in this frame.
    void setKey(Key key, bool down);
    bool held(Key key) const { return m_held[index(key)]; }
    bool pressed(Key key) const { return m_down[index(key)]; }
    bool released(Key key) const { return m_up[index(key)]; }
    /// A modal screen (an advertisement over the game) holds the keys while it is up: until as many
    /// `releaseKeys` as `holdKeys`, the static getters report no key held, pressed or released, so
    /// nothing beneath the screen acts on one. `held`, `pressed` and `released` still tell the holder.
    void holdKeys() { ++m_holds; }
    void releaseKeys() {
        if (m_holds > 0) --m_holds;
    }
    /// Queues a pointer event of this frame.
    void addPointerEvent(const PointerEvent& event);
    /// This frame's pointer events, in the order they happened.
    const std::vector<PointerEvent>& pointerEvents() const { return m_pointerEvents; }

    // Bindings and capture ---------------------------------------------------------------------------
    /// Which keyboard keys and pad buttons the front end turns into each key.
    KeyBindings& bindings() { return m_bindings; }
    const KeyBindings& bindings() const { return m_bindings; }

    /// A keyboard key or a pad button pressed while a capture waited.
    struct Captured {
        std::string keyName;             ///< empty for a button
        std::optional<PadButton> button; ///< empty for a keyboard key
    };
    /// Makes the next keyboard key or pad button pressed (fixed keys aside) be caught instead of
    /// acting, for a screen that binds it; any catch from before is forgotten.
    void startCapture();
    void cancelCapture();
    bool capturing() const { return m_capturing; }
    /// Fed by the front end while capturing: the input caught, which ends the capture.
    void capture(Captured caught);
    /// What the last capture caught; empty while it waits or after `takeCaptured`.
    std::optional<Captured> takeCaptured();

    // Typing ----------------------------------------------------------------------------------------
    /// While text entry is on, the keyboard types (`takeTyped`) instead of giving keys, except the
    /// arrows and the keys bound to confirm and back, which still walk and leave the screen.
    void setTextEntry(bool on);
    bool textEntry() const { return m_textEntry; }
    /// Fed by the front end: typed text, "\b" for each Backspace.
    void type(const std::string& text) { m_typed += text; }
    /// What was typed since the last call.
    std::string takeTyped() { return std::exchange(m_typed, {}); }

private:
    static constexpr std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t COUNT = static_cast<std::size_t>(Key::Count);
    std::array<bool, COUNT> m_held{};
    std::array<bool, COUNT> m_down{};
    std::array<bool, COUNT> m_up{};
    std::vector<PointerEvent> m_pointerEvents;
    int m_holds = 0;
    bool m_lastPressTouch = false;
    KeyBindings m_bindings;
    bool m_capturing = false;
    std::optional<Captured> m_captured;
    bool m_textEntry = false;
    std::string m_typed;
};
