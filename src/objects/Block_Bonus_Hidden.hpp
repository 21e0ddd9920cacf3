#pragma once

#include "config/Enums.hpp"
#include "platform/core/Behaviour.hpp"

struct Sprite;

/// A hidden bonus block: invisible and not solid until struck from below.
/// For now it carries the values that the level and its template set; the strike comes later.
class Block_Bonus_Hidden : public Behaviour {
public:
    Enums::BonusType type = Enums::BonusType::Coin;
    const Sprite* emptySprite = nullptr;
};
