#pragma once

#include "app/BotMoves.hpp"

#include "platform/input/Input.hpp"

class GameObject;

/// The bot's part before a boss, through the keys a player presses: in a level without a flag (a
/// castle), while the hero lacks the fire power, he stops under a mushroom block ahead and strikes it,
/// then goes for what comes out, the mushroom on the ground or the flower on the block.
class BotPowerUps {
public:
    /// Steers the hero towards a power-up and returns true; false when there is none to take, and the
    /// run-right rules steer (the keys are handed back running right).
    bool steer(Input& input, const GameObject& hero, bool standing);

private:
    bool takeItem(Input& input, const GameObject& hero, bool standing);

    BotMoves m_moves;
    bool m_steering = false;
};
