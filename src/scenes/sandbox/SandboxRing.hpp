#pragma once

#include "platform/core/Behaviour.hpp"

/// A ring platform: an arm (a line) turning about the object, with a platform at its end that stays level.
class SandboxRing : public Behaviour {
public:
    SandboxRing(GameObject& platform, float radius, float degreesPerSecond)
        : m_platform(&platform), m_radius(radius), m_speed(degreesPerSecond) {}

    void update() override;

private:
    GameObject* m_platform;
    float m_radius;
    float m_speed;
    float m_angle = 0;
};
