#include "enemies/EnemyTriggerController.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"

void EnemyTriggerController::start() {
    if (!collider) collider = gameObject().getComponent<BoxCollider2D>();
    auto* body = enemy ? enemy->getComponent<BoxCollider2D>() : nullptr;
    if (!collider || !body) return;
    collider->setSize(body->size());
    collider->setOffset(body->offset());
}

EnemyControllerBase* EnemyTriggerController::base() const {
    return enemy ? enemy->getComponent<EnemyControllerBase>() : nullptr;
}

void EnemyTriggerController::onTriggerEnter(Collider2D& other) {
    EnemyControllerBase* target = base();
    if (!target) return;
    target->TriggerEnter2D(other);
    target->TriggerStay2D(other);
}

void EnemyTriggerController::onTriggerStay(Collider2D& other) {
    if (EnemyControllerBase* target = base()) target->TriggerStay2D(other);
}
