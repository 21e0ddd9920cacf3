#pragma once

#include "platform/core/Behaviour.hpp"

class Collider2D;

/// A platform that stands still until the hero lands on it, then falls under gravity a moment later
/// and is removed once it has fallen out of the level.
class Platform_Gravity : public Behaviour {
public:
    /// Seconds between the landing and the fall.
    static constexpr float FallDelay = 0.05f;
    /// At or below this height the platform is gone.
    static constexpr float BottomHeight = -14;

    Platform_Gravity();
    void update() override;
    void onTriggerEnter(Collider2D& other) override;
    void setDynamicBody();
};
