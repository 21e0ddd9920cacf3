#pragma once

#include "config/Enums.hpp"
#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <string>
#include <vector>

class Collider2D;
class GameObject;
class SpriteRenderer;

/// What the blocks struck from below share: the bouncing sprite child, the strike test and the items
/// they release. The block's trigger child passes each entering collider to `TriggerEnter2D`.
class StrikeBlock : public Behaviour {
public:
    /// The bounce: 0.3 above the block, then the block's place; filled before the first frame.
    std::vector<Vec3> path;
    /// The block still reacts to strikes.
    bool active = true;
    /// The sprite child's renderer and the child itself ("Bonus_Block_Object").
    SpriteRenderer* render = nullptr;
    GameObject* child = nullptr;
    /// Templates of the items a block releases.
    std::string coin = "coin";
    std::string diamond = "diamond";
    std::string star = "star";
    std::string mushroom = "mushroom";
    std::string flower = "flower";
    std::string baloon = "baloon";

    void start() override;
    /// A collider entered the area under the block.
    virtual void TriggerEnter2D(Collider2D& other) = 0;

protected:
    /// True when `other` is the living hero's head moving up (`mustRise`) or at least not falling.
    bool isStrike(const Collider2D& other, bool mustRise) const;
    /// Moves the sprite child up by 0.3 and back in 0.3 s.
    void bounce();
    /// Creates the item of `type` where the table of bonus types puts it.
    void createItem(Enums::BonusType type) const;
};
