#pragma once

#include "platform/input/Input.hpp"

#include <array>
#include <cstdint>
#include <vector>

/// Merges the inputs that drive one key (a keyboard key, pad buttons, a stick direction), so that the
/// key is held while any of them holds it and the engine's input hears only the merged edges. Pads use
/// ids from `padSource`; other sources (keyboard keys) use ids of 2^31 and above.
class KeySources {
public:
    /// Id of one control (`control` < 256) of pad `pad`.
    static constexpr std::uint32_t padSource(int pad, int control) {
        return (static_cast<std::uint32_t>(pad) + 1) << 8 | static_cast<std::uint32_t>(control & 0xff);
    }

    /// Reports that `source` holds (`down`) or let go of `key`.
    void set(Key key, std::uint32_t source, bool down, Input& input);
    /// Lets go of every key held by the pad's controls (the pad was unplugged).
    void releasePad(int pad, Input& input);

private:
    std::array<std::vector<std::uint32_t>, static_cast<size_t>(Key::Count)> m_holders;
};
