#include "scenes/sandbox/SandboxRing.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/render/LineRenderer.hpp"
#include "platform/core/Time.hpp"

void SandboxRing::update() {
    m_angle += m_speed * Time::deltaTime();
    const Vec3 hub = transform().position();
    const PortableMath::SinCos turn = PortableMath::sinCosDegrees(m_angle);
    const Vec3 end = hub + Vec3{turn.cos, turn.sin, 0} * m_radius;
    if (auto* arm = gameObject().getComponent<LineRenderer>()) arm->setPositions({hub, end});
    m_platform->transform().setPosition(end);
}
