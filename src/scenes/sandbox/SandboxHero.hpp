#pragma once

#include "platform/core/Behaviour.hpp"

/// The sandbox's hero: walks with Left and Right (or the pad), jumps with Space, faces where he walks
/// by a half turn about y, and keeps to the sandbox's ground.
class SandboxHero : public Behaviour {
public:
    /// Height of the hero's centre when he stands on the ground.
    static constexpr float GROUND_Y = -4;

    void update() override;

private:
    float m_verticalSpeed = 0;
    bool m_walking = false;
};
