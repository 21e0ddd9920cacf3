#pragma once

#include <cstdint>

/// The game's shared enumerations; each value is stored as a 32-bit integer.
namespace Enums {

/// What a bonus block or a destroyable block releases.
enum class BonusType : std::int32_t { Coin = 0, Diamond = 1, Star = 2, Mushroom = 3, Baloon = 4 };

/// Kind of a level's hidden bonus area.
enum class BonusLevelType : std::int32_t { Underground = 0, Water = 1, Clouds = 2 };

/// Moment at which an advertisement is requested.
enum class AdLocation : std::int32_t { GameStart = 0, GameOver = 1, LevelComplete = 2, Pause = 3 };

} // namespace Enums
