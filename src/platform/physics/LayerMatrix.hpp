#pragma once

#include "platform/core/Layers.hpp"

#include <array>
#include <cstdint>

/// Which physics layers meet. Every pair meets until the game says otherwise; the relation is symmetric.
class LayerMatrix {
public:
    /// Makes layers `a` and `b` pass through each other (or meet again). Layers outside 0..31 are ignored.
    void setIgnored(int a, int b, bool ignore) {
        if (!valid(a) || !valid(b)) return;
        setBit(a, b, ignore);
        setBit(b, a, ignore);
    }
    bool ignored(int a, int b) const { return valid(a) && valid(b) && (m_ignore[index(a)] >> b & 1u) != 0; }
    bool meets(int a, int b) const { return !ignored(a, b); }

private:
    static bool valid(int layer) { return layer >= 0 && layer < Layers::COUNT; }
    static size_t index(int layer) { return static_cast<size_t>(layer); }
    void setBit(int row, int column, bool on) {
        const uint32_t bit = 1u << column;
        m_ignore[index(row)] = on ? m_ignore[index(row)] | bit : m_ignore[index(row)] & ~bit;
    }

    std::array<uint32_t, Layers::COUNT> m_ignore{};
};
