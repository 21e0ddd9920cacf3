#pragma once

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;

/// Patrols between its start x and `changeDirectionAfterDistance` units to the left of it; the base
/// walks it, this turns it at both ends.
class EnemyBird : public Behaviour {
public:
    int changeDirectionAfterDistance = 5;
    float initX = 0;

    void start() override;
    void fixedUpdate() override;

private:
    EnemyControllerBase* baseScript = nullptr;
};
