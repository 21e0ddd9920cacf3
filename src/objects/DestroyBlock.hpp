#pragma once

#include "config/Enums.hpp"
#include "platform/core/Behaviour.hpp"

#include <vector>

class GameObject;
class SpriteRenderer;
struct Sprite;

/// A breakable block, drawn in one of several looks chosen by `spriteType`; it may hold a bonus.
/// For now it shows its look; strikes and shattering come later.
class DestroyBlock : public Behaviour {
public:
    std::vector<const Sprite*> normalSprites;
    std::vector<const Sprite*> bonusSprites;
    std::vector<const Sprite*> destroyedSprites;
    int spriteType = 0;
    SpriteRenderer* render = nullptr;
    GameObject* child = nullptr;
    const Sprite* emptySprite = nullptr;
    bool hasBonus = false;
    Enums::BonusType type = Enums::BonusType::Coin;

    void start() override;
};
