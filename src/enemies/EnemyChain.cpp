#include "enemies/EnemyChain.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"

#include <cmath>

namespace {
/// Whole degrees per second drawn at start: from the first up to, not including, the second.
constexpr int SLOWEST_TURN = 50;
constexpr int FASTEST_TURN_EXCLUDED = 80;
} // namespace

void EnemyChain::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    m_pivot = transform().find("ChainPivot");
    if (StaticSpeed) return;
    direction = Random::range(0, 2) == 0 ? -1 : 1;
    rotateAngle = static_cast<float>(Random::range(SLOWEST_TURN, FASTEST_TURN_EXCLUDED));
}

void EnemyChain::update() {
    if (Time::timeScale() == 0 || !baseScript || !baseScript->started) return;
    Transform& t = transform();
    Vec3 angles = t.localEulerAngles();
    // Kept within one turn so that hours of turning lose no precision.
    angles.z = std::fmod(angles.z - Time::deltaTime() * rotateAngle * static_cast<float>(direction), 360.0f);
    t.setLocalEulerAngles(angles);
    if (m_pivot) m_pivot->setLocalEulerAngles({0, 0, -angles.z});
}
