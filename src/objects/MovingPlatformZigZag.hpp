#pragma once

#include "objects/MovingPlatformBase.hpp"

/// A platform that climbs four diagonal legs of height `distance`, swapping between two x values
/// `distance` apart, and comes down the same legs; `direction` (0 to 7) is the leg it is on.
class MovingPlatformZigZag : public MovingPlatformBase {
public:
    float distance = 4;
    float initX = 0;
    float initY = 0;
    int direction = 0;

    void Init() override;
    void StartMovement() override;
    void stepUpdate() override;

private:
    /// Applies the first turn whose leg and height band match; at most one per step.
    void turnAtLegEnd(float y);
    void turn(float snapX, int next);
};
