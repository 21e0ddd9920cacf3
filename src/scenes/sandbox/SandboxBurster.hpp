#pragma once

#include "platform/core/Behaviour.hpp"

/// Fires the object's particle system now and then, and bobs its world text up and down.
class SandboxBurster : public Behaviour {
public:
    SandboxBurster();

    void start() override;
    void update() override;
};
