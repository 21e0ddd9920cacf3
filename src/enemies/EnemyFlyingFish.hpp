#pragma once

#include "enemies/EnemyShuttle.hpp"

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class SpriteRenderer;

/// A fish that leaps when the hero comes near: it rises to the view's upper quarter, hangs there for
/// `delayGoDown` seconds, falls back to where it started and cannot leap again for 2 s.
class EnemyFlyingFish : public Behaviour {
public:
    /// Seconds at the top of the leap.
    float delayGoDown = 3;
    /// Seconds per unit of height, rising and falling.
    float moveSpeedUp = 2;
    float moveSpeedDown = 1;
    /// Leaping.
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    /// World y where it waits, the low end of the leap.
    float initY = 0;
    /// World y of the top of the leap.
    float moveTo = 0;
    SpriteRenderer* render = nullptr;
    /// Ready to leap: cleared for the leap and the cool-down after it.
    bool canAttack = true;

    EnemyFlyingFish();

    void start() override;
    void update() override;

private:
    void moveUp();
    void moveDown();
    void reset();

    EnemyShuttle shuttle;
};
