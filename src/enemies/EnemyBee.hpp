#pragma once

#include "enemies/EnemyShuttle.hpp"

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;

/// Flies up by `moveDistance` and back down, `delay` seconds each way, from the moment its base starts.
/// The vertical bird flies the same way with its own numbers.
class EnemyBee : public Behaviour {
public:
    float delay = 3;
    float moveDistance = 1;
    float moveTo = 0;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    float initY = 0;

    EnemyBee();

    void start() override;
    void update() override;

private:
    EnemyShuttle shuttle;
};
