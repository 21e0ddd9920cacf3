#pragma once

#include "objects/MovingPlatformBase.hpp"

/// The motor platform: it waits where it was placed, drives right while the hero stands on it,
/// stops `distance` units on, and drives back home once he has left it. Its wheel turns as it goes.
class MovingPlatformMotor : public MovingPlatformBase {
public:
    /// How far right the motor carries a rider.
    float distance = 12;
    /// Driving speed, world units per second.
    float motorVelocity = 4;
    /// The wheel under the plank, turned by the distance driven.
    GameObject* wheel = nullptr;
    /// The wheel's radius in world units.
    float wheelRadius = 0.7f;
    float initX = 0;
    float maxX = 0;

    void Init() override;
    void stepUpdate() override;

private:
    void turnWheel(float travelled);
};
