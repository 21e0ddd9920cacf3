#pragma once

#include <array>
#include <cstddef>

/// Keys the game polls. Gamepads map onto the same keys (d-pad/stick → arrows, south → Space,
/// west/east → Z, start → Escape).
enum class Key { Left, Right, Up, Down, Space, Z, X, Escape, Return, F11, Count };

/// Keyboard state for the current frame: held keys and the edges of this frame.
class Input {
public:
    /// True while the key is held.
    static bool getKey(Key key);
    /// True in the frame the key went down.
    static bool getKeyDown(Key key);
    /// True in the frame the key went up.
    static bool getKeyUp(Key key);

    // Fed by the front end or an input track --------------------------------------------------------
    /// Clears this frame's edges; the engine calls it before events are read.
    void beginFrame();
    /// Records a key going down or up in this frame.
    void setKey(Key key, bool down);
    bool held(Key key) const { return m_held[index(key)]; }
    bool pressed(Key key) const { return m_down[index(key)]; }
    bool released(Key key) const { return m_up[index(key)]; }

private:
    static constexpr std::size_t index(Key k) { return static_cast<std::size_t>(k); }
    static constexpr std::size_t COUNT = static_cast<std::size_t>(Key::Count);
    std::array<bool, COUNT> m_held{};
    std::array<bool, COUNT> m_down{};
    std::array<bool, COUNT> m_up{};
};
