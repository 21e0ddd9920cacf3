#pragma once

#include <string_view>

class GameObject;

/// Enemies made as the level loader places those of a map's "enemies" layer, for benchmark crowds
/// denser than a map may hold (the loader refuses a map past its density limits). Call once the map
/// is placed; the enemies start in the next frame.
class LoaderEnemies {
public:
    /// An enemy of `kind` (the layer's property "1") for a rectangle whose top-left corner is at `x`,
    /// `row` tiles (rows counted down from the map's top); nullptr for a kind not listed here or
    /// before the map is placed.
    static GameObject* place(std::string_view kind, float x, float row);
};
