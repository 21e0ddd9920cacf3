/*
 * Turns a hit by an active bullet into a lost life: the trigger only destroys the web, and
 * onDestroy() takes the life, so a web removed in another way costs one too.
 */
#include "enemies/EnemySpiderWeb.hpp"

#include "enemies/EnemyControllerBase.hpp"
#include "enemies/EnemySpider.hpp"
#include "player/BulletController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"

void EnemySpiderWeb::onTriggerEnter(Collider2D& other) {
    if (!other.compareTag("Bullet")) return;
    auto* bullet = other.gameObject().getComponent<BulletController>();
    if (!bullet || !bullet->isActive) return;
    bullet->Disable();
    destroy(&gameObject());
}

// Removed with its spider, the web takes nothing from it.
void EnemySpiderWeb::onDestroy() {
    if (!mainSpider || mainSpider->isDestroyed()) return;
    // Cleared so that a later dropOffThread() does not reach for the destroyed web.
    if (auto* climber = mainSpider->getComponent<EnemySpider>()) climber->spiderWeb = nullptr;
    if (auto* spider = mainSpider->getComponent<EnemyControllerBase>()) spider->DecreaseLife();
}
