#pragma once

#include "platform/core/Behaviour.hpp"

/// A spinning saw: it turns by a fixed angle every frame, from the start of the level.
class EnemySaw : public Behaviour {
public:
    /// Degrees per frame, counter-clockwise; the speed follows the frame rate.
    float rotateAngle = 1;

    void update() override;
};
