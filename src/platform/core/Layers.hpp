#pragma once

#include <string>
#include <string_view>

/// Named physics layers 0..31. Layer 0 is "Default".
class Layers {
public:
    static constexpr int COUNT = 32;
    /// Gives a layer index a name.
    static void define(int layer, std::string name);
    /// Index of a named layer, or -1.
    static int nameToLayer(std::string_view name);
    /// Name of a layer, "" when unnamed.
    static std::string layerToName(int layer);
};
