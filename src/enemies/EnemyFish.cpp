#include "enemies/EnemyFish.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"

namespace {
/// Removed this far right of the bonus area's left end.
constexpr float VANISH_AFTER = 4;
} // namespace

void EnemyFish::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyFish::update() {
    if (!baseScript || !baseScript->started) return;
    if (transform().position().x <= GameManager::Instance().bonusMapPosition + VANISH_AFTER)
        destroy(&gameObject());
}
