#pragma once

#include "objects/StrikeBlock.hpp"

struct Sprite;

/// A bonus block: yields one item when struck from below, then shows its empty look for good.
class Block_Bonus : public StrikeBlock {
public:
    /// The look after the strike.
    const Sprite* emptySprite = nullptr;
    /// The item it holds; set by the level from the map.
    Enums::BonusType type = Enums::BonusType::Coin;

    void TriggerEnter2D(Collider2D& other) override;

private:
    void Collision();
};
