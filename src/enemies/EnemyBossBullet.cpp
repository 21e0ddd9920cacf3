#include "enemies/EnemyBossBullet.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"

#include <cmath>

namespace {
/// Beyond this share of the view width from the camera's centre the shot is gone: the enemies' view
/// range and a little more, so that it leaves the picture before it goes.
constexpr float GONE_RANGE = 0.6f;
} // namespace

void EnemyBossBullet::start() {
    m_rigid = gameObject().getComponent<Rigidbody2D>();
    if (!m_rigid) return;
    const float x = transform().position().x;
    const GameObject* hero = GameManager::Instance().player;
    const bool right = hero && hero->transform().position().x > x;
    m_rigid->setVelocity({right ? speed : -speed, lift});
}

void EnemyBossBullet::update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const float away = std::abs(camera->gameObject().transform().position().x - transform().position().x);
    if (away > GONE_RANGE * GameManager::Instance().cameraWidth || !aBossLives()) destroy(&gameObject());
}

// The fight is over with the boss: its shots in flight go out with it.
bool EnemyBossBullet::aBossLives() {
    for (const GameObject* enemy : GameObject::findGameObjectsWithTag("Enemy")) {
        const auto* base = enemy->getComponent<EnemyControllerBase>();
        if (base && base->isBoss && !base->isDead()) return true;
    }
    return false;
}
