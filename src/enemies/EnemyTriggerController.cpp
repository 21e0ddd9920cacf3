/*
 * Gives its own collider the enemy's box at start and relays contacts to the controller that
 * base() finds and remembers.
 */
#include "enemies/EnemyTriggerController.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"

void EnemyTriggerController::start() {
    if (!collider) collider = gameObject().getComponent<BoxCollider2D>();
    auto* body = enemy ? enemy->getComponent<BoxCollider2D>() : nullptr;
    // Unless both boxes exist, the collider keeps the size and offset it has.
    if (!collider || !body) return;
    collider->setSize(body->size());
    collider->setOffset(body->offset());
}

// Looked up once: the relay passes on every contact of its enemy, several a step.
EnemyControllerBase* EnemyTriggerController::base() {
    // Searches again when `enemy` is reassigned, and also while no controller has been found.
    if (enemy != m_baseOf || !m_base) {
        m_baseOf = enemy;
        m_base = enemy ? enemy->getComponent<EnemyControllerBase>() : nullptr;
    }
    return m_base;
}

void EnemyTriggerController::onTriggerEnter(Collider2D& other) {
    EnemyControllerBase* target = base();
    if (!target) return;
    target->TriggerEnter2D(other);
    // The entry counts as a stay too, so the enemy's stay handling need not wait for the next stay
    // event.
    target->TriggerStay2D(other);
}

void EnemyTriggerController::onTriggerStay(Collider2D& other) {
    if (EnemyControllerBase* target = base()) target->TriggerStay2D(other);
}
