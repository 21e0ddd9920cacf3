/*
 * Moves first and turns afterwards, so the object can overstep an end by one frame's move before
 * it heads back.
 */
#include "scenes/sandbox/SandboxPatrol.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

void SandboxPatrol::update() {
    Vec3 p = transform().position();
    p.x += m_direction * m_speed * Time::deltaTime();
    if (p.x < m_left) m_direction = 1;
    if (p.x > m_right) m_direction = -1;
    transform().setPosition(p);
    transform().setLocalEulerAngles({0, m_direction > 0 ? 180.0f : 0.0f, 0});
}
