#pragma once

#include "platform/core/Behaviour.hpp"

/// The flower out of a block (for a grown hero): rises 2 units and stays until collected.
class Flower_Bonus_Block : public Behaviour {
public:
    void awake() override;
};
