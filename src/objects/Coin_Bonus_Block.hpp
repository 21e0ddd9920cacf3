#pragma once

#include "platform/core/Behaviour.hpp"

/// The coin out of a block: pays 50 points and a coin at once, jumps up and falls back, and vanishes.
class Coin_Bonus_Block : public Behaviour {
public:
    Coin_Bonus_Block();

    void awake() override;
    /// End of the flight: deletes the coin.
    void Destroy();
};
