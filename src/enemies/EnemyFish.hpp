#pragma once

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;

/// A fish of the underwater bonus area: the base swims it to the left, and it is removed near the
/// area's left end.
class EnemyFish : public Behaviour {
public:
    EnemyControllerBase* baseScript = nullptr;

    void start() override;
    void update() override;
};
