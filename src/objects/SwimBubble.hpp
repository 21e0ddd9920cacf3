#pragma once

#include "platform/core/Behaviour.hpp"

/// The air bubble of a swim stroke: rises to a fixed height at 10 units per second and vanishes.
class SwimBubble : public Behaviour {
public:
    SwimBubble();

    void awake() override;
    void Destroy();
};
