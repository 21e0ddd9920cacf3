#pragma once

#include "objects/MovingPlatformBase.hpp"

/// A platform that shuttles right by `distance` units and back, at its own speed between 6 and 8.
class MovingPlatformHorizontal : public MovingPlatformBase {
public:
    int distance = 10;
    float initX = 0;
    float maxX = 0;
    float HorizontalVelocity = 0;

    void Init() override;
    void StartMovement() override;
    void stepUpdate() override;
};
