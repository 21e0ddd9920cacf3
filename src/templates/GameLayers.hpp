#pragma once

/// Physics layers of the game's objects.
namespace GameLayer {
constexpr int Default = 0;
constexpr int UI = 5;
constexpr int Player = 8;
constexpr int Enemy = 9;
constexpr int Items = 10;
constexpr int Ground = 11;
constexpr int Bullet = 12;
/// The left-edge barrier, which only the hero meets.
constexpr int Barrier = 13;
} // namespace GameLayer

/// Names the physics layers, sets which of them meet, and orders the sorting layers back to front.
void defineGameLayers();
