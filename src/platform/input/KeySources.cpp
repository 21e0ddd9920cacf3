/*
 * Keeps for each key the list of sources now holding it, and tells the input about a change only
 * when that list goes from empty to non-empty or back.
 */
#include "platform/input/KeySources.hpp"

#include <algorithm>

void KeySources::set(Key key, std::uint32_t source, bool down, Input& input) {
    auto& holders = m_holders[static_cast<size_t>(key)];
    const bool wasHeld = !holders.empty();
    auto it = std::find(holders.begin(), holders.end(), source);
    if (down && it == holders.end()) holders.push_back(source);
    if (!down && it != holders.end()) holders.erase(it);
    if (wasHeld != !holders.empty()) input.setKey(key, !holders.empty());
}

void KeySources::releasePad(int pad, Input& input) {
    const std::uint32_t padBits = padSource(pad, 0);
    for (size_t k = 0; k < m_holders.size(); ++k) {
        auto& holders = m_holders[k];
        const bool wasHeld = !holders.empty();
        // Pad 0, control 5 has id 0x105; clearing its low byte gives 0x100, the pad's own bits.
        std::erase_if(holders, [padBits](std::uint32_t s) { return (s & ~0xffu) == padBits; });
        if (wasHeld && holders.empty()) input.setKey(static_cast<Key>(k), false);
    }
}
