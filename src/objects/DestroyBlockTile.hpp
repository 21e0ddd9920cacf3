#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

struct Sprite;

/// A flying piece of a shattered block: thrown up and spinning, it falls under gravity and is removed
/// once it has fallen out of the level.
class DestroyBlockTile : public Behaviour {
public:
    /// Shows `spr` and throws the piece with `vel` and `angVel` (degrees per second).
    void begin(Vec2 vel, float angVel, const Sprite* spr);
    void update() override;
};
