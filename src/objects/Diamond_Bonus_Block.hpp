#pragma once

#include "platform/core/Behaviour.hpp"

/// The diamond out of a block: rises, then hovers up and down until collected or for 10 s.
class Diamond_Bonus_Block : public Behaviour {
public:
    Diamond_Bonus_Block();

    void awake() override;
    /// End of the rise: starts the hover and the countdown to vanishing.
    void Animate();

private:
    Routine Disable();
};
