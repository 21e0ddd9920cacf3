#pragma once

#include "objects/MovingPlatformBase.hpp"

/// A platform that rises from where it was placed to the fixed height 7 and sinks back, at its own
/// speed between 6 and 8. It must be placed below that height.
class MovingPlatformVertical : public MovingPlatformBase {
public:
    /// The world height where every vertical shuttle turns down.
    static constexpr float TopHeight = 7;

    float VerticalVelocity = 0;
    float initY = 0;

    void Init() override;
    void StartMovement() override;
    void stepUpdate() override;
};
