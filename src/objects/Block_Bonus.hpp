#pragma once

#include "config/Enums.hpp"
#include "platform/core/Behaviour.hpp"

struct Sprite;

/// A bonus block: yields one item when struck from below, then shows its empty look.
/// For now it carries the values that the level and its template set; the strike comes later.
class Block_Bonus : public Behaviour {
public:
    const Sprite* emptySprite = nullptr;
    Enums::BonusType type = Enums::BonusType::Coin;
};
