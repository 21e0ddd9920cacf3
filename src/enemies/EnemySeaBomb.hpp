#pragma once

#include "enemies/EnemyShuttle.hpp"

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class SpriteRenderer;

/// A mine that bobs up by `moveDistance` and down again, a second each way, resting `delayInit`
/// seconds before each rise; it stops and explodes once its base is dead.
class EnemySeaBomb : public Behaviour {
public:
    float moveDistance = 1;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    float initY = 0;
    float moveTo = 0;
    SpriteRenderer* render = nullptr;
    float delayInit = 0;
    bool stoped = false;

    EnemySeaBomb();

    void start() override;
    void update() override;

private:
    EnemyShuttle shuttle;
};
