#pragma once

#include "platform/core/Behaviour.hpp"

/// A decorative twinkle of the menu: its picture appears after a random moment of up to a second and
/// plays the "Menu_Effect" animation at a random slow speed, so that several never beat together.
class MenuEffect : public Behaviour {
public:
    static constexpr float MAX_DELAY = 1;
    static constexpr float MIN_SPEED = 0.1f;
    static constexpr float MAX_SPEED = 0.3f;

    MenuEffect();

    void start() override;
    /// The named operation "start", called after the random delay (the hook `start` is another thing).
    void Start();
};
