#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Routine.hpp"

class EnemyControllerBase;

/// Rises `moveYDistance` out of its place, stays up, sinks back and stays down, `moveTime` seconds
/// per move and `moveDelay` per stay; it does not rise while the hero stands within 3 units of it.
class EnemyCactus : public Behaviour {
public:
    float moveYDistance = 5;
    float moveTime = 1.5f;
    float moveDelay = 3;
    /// Its lowered y, taken at start.
    float initY = 0;
    /// Its raised y.
    float moveToY = 0;
    EnemyControllerBase* baseScript = nullptr;
    bool firstStart = false;

    EnemyCactus();

    void start() override;
    void update() override;

private:
    void startMovement();
    Routine rise();
    void moveBack();
    bool heroIsClear() const;
};
