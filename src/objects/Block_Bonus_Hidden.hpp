#pragma once

#include "objects/StrikeBlock.hpp"

struct Sprite;

/// A hidden bonus block: invisible and not solid until struck by a hero moving up; the strike shows
/// it, makes it solid, switches on its near detectors and yields its item.
class Block_Bonus_Hidden : public StrikeBlock {
public:
    /// The child "Edges" with the solid boxes, inactive until the strike.
    GameObject* edges = nullptr;
    /// The child "NearDetectors" with the two `BlockNearDetector`s, inactive until the strike.
    GameObject* nearDetectors = nullptr;
    /// The item it holds; set by the level from the map.
    Enums::BonusType type = Enums::BonusType::Coin;
    /// The look once revealed.
    const Sprite* emptySprite = nullptr;

    void start() override;
    void TriggerEnter2D(Collider2D& other) override;

private:
    void Collision();
};
