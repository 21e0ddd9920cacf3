/*
 * Adds to an angle each frame and derives the arm's outer end from it, then gives that point to
 * both the line and the platform.
 */
#include "scenes/sandbox/SandboxRing.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/core/Time.hpp"

#include <cmath>

void SandboxRing::update() {
    m_angle += m_speed * Time::deltaTime();
    const Vec3 hub = transform().position();
    const float radians = m_angle * DEG_TO_RAD;
    // The hub is read anew each frame, so the ring follows its object. With radius 3, an angle of
    // 90 degrees puts the end 3 units above the hub.
    const Vec3 end = hub + Vec3{std::cos(radians), std::sin(radians), 0} * m_radius;
    if (auto* arm = gameObject().getComponent<LineRenderer>()) arm->setPositions({hub, end});
    // Only the position is set, which leaves the platform's rotation alone.
    m_platform->transform().setPosition(end);
}
