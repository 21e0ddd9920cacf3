/*
 * Keeps the layer names in one static table shared by the whole program. An index outside 0..31 is
 * ignored when defining and gives an empty name when read.
 */
#include "platform/core/Layers.hpp"

#include <array>

namespace {
std::array<std::string, Layers::COUNT>& names() {
    static std::array<std::string, Layers::COUNT> table = [] {
        std::array<std::string, Layers::COUNT> t;
        t[0] = "Default";
        return t;
    }();
    return table;
}
} // namespace

void Layers::define(int layer, std::string name) {
    if (layer >= 0 && layer < COUNT) names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::nameToLayer(std::string_view name) {
    // Scans upward, so the lowest index wins when two layers share a name.
    for (int i = 0; i < COUNT; ++i)
        if (names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::layerToName(int layer) {
    return layer >= 0 && layer < COUNT ? names()[static_cast<size_t>(layer)] : std::string();
}
