#pragma once

#include "platform/core/Behaviour.hpp"

/// Walks between two x positions, turning round (a half turn about y) at each end; drawn facing left.
class SandboxPatrol : public Behaviour {
public:
    SandboxPatrol(float left, float right, float speed) : m_left(left), m_right(right), m_speed(speed) {}

    void update() override;

private:
    float m_left;
    float m_right;
    float m_speed;
    int m_direction = -1;
};
