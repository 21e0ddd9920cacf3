#include "enemies/EnemyBird.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"

void EnemyBird::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    initX = transform().position().x;
}

// Whatever the base's state: a bird that has not started stands at its start x and does not turn.
void EnemyBird::fixedUpdate() {
    if (!baseScript) return;
    float x = transform().position().x;
    if (x < initX - static_cast<float>(changeDirectionAfterDistance) || x > initX) baseScript->Flip();
}
