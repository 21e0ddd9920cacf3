#pragma once

#include <string>

/// The sandbox's map: a TMX document drawn with the world 1 tile set, 48 × 14 tiles.
namespace SandboxMap {

constexpr int WIDTH = 48;
constexpr int HEIGHT = 14;

/// The TMX text, with the tile set referenced from the maps folder.
std::string document();

} // namespace SandboxMap
