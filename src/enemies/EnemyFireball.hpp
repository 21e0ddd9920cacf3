#pragma once

#include "enemies/EnemyShuttle.hpp"

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class SpriteRenderer;

/// A fireball that leaps from below the view to its upper quarter and drops back, again and again once
/// the enemy has come into view: the first leap within a second, later ones after `delay` seconds below.
/// Upright while it rises, upside down while it falls.
class EnemyFireball : public Behaviour {
public:
    /// Seconds below the view between leaps.
    float delay = 2;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    /// World y of the low end, under the view.
    float initY = 0;
    /// World y of the top of the leap.
    float moveTo = 0;
    SpriteRenderer* render = nullptr;
    /// Seconds to wait before the next leap.
    float delayInit = 0;

    EnemyFireball();

    void start() override;
    void update() override;

private:
    void moveUp();
    void moveDown();

    EnemyShuttle shuttle;
};
