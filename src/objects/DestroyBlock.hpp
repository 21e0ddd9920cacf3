#pragma once

#include "objects/StrikeBlock.hpp"

#include <string>
#include <vector>

struct Sprite;

/// A breakable block, drawn in one of several looks chosen by `spriteType`. The small hero bounces
/// it, the grown hero shatters it into four flying pieces; one holding a bonus only bounces, and a
/// coin block pays a coin per strike until 3 s after the first one, then one last coin.
class DestroyBlock : public StrikeBlock {
public:
    /// Looks by `spriteType`: intact, empty after its bonus, and a flying piece.
    std::vector<const Sprite*> normalSprites;
    std::vector<const Sprite*> bonusSprites;
    std::vector<const Sprite*> destroyedSprites;
    int spriteType = 0;
    /// Template of one flying piece (with a `DestroyBlockTile`).
    std::string destroyTile = "destroyTile";
    /// The empty look, `bonusSprites[spriteType]`.
    const Sprite* emptySprite = nullptr;
    /// A coin block may still pay more coins.
    bool canCoin = true;
    /// The coin block's 3 s have started.
    bool startedTimer = false;
    /// Set by the level together with `type` when the block holds a bonus.
    bool hasBonus = false;
    Enums::BonusType type = Enums::BonusType::Coin;

    void start() override;
    void TriggerEnter2D(Collider2D& other) override;

private:
    void Collision();
    void instBonus();
    void shatter();
    Routine DestroyWithDelay();
    Routine disableCoin();
};
