#pragma once

#include "config/Enums.hpp"
#include "platform/core/Behaviour.hpp"

#include <vector>

struct Sprite;

/// Chooses the pictures of the two background layers: by the level's world (castle pictures every
/// tenth level) and, while the hero is in a bonus area, by the area's kind. Sits on the camera's object.
class GameBackground : public Behaviour {
public:
    /// Picture lists: entry 0 for the first layer, entry 1 for the second.
    std::vector<const Sprite*> world1, world2, world3, world4, castle;
    std::vector<const Sprite*> bonus1, bonus2, bonus3;
    const Sprite* back1 = nullptr;
    const Sprite* back2 = nullptr;
    const Sprite* normalBack1 = nullptr;
    const Sprite* normalBack2 = nullptr;

    void start() override;
    void setBonusBackground(Enums::BonusLevelType type);
    void resetBackground();
    /// A new list: `back1`, `back2`.
    std::vector<const Sprite*> GetSprites() const;
    void SetSprites(const std::vector<const Sprite*>& sprites);

    /// The list the level shows: `castle` every tenth level, else the world's by 20 levels; nullptr
    /// above the fourth world.
    const std::vector<const Sprite*>* picturesForLevel(int level) const;

private:
    void show(const std::vector<const Sprite*>& pictures);
};
