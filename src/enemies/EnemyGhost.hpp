#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Routine.hpp"

class EnemyControllerBase;

/// Drops in from above once the view comes near, waits at the hero's height for him to stop falling,
/// then sweeps across the view to the left in 4 s and is gone.
class EnemyGhost : public Behaviour {
public:
    /// It starts when it is less than this far right of the camera (a signed distance).
    float startWhenDistance = 400;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    bool startedAttack = false;

    void start() override;
    void update() override;

private:
    void drop();
    Routine attack();
};
