/*
 * Forwards trigger entries to the `EnemyFrog` on `mainEnemy`, and does nothing if either is
 * absent.
 */
#include "enemies/EnemyFrogTrigger.hpp"

#include "enemies/EnemyFrog.hpp"

#include "platform/core/GameObject.hpp"

void EnemyFrogTrigger::onTriggerEnter(Collider2D& other) {
    if (!mainEnemy) return;
    if (auto* frog = mainEnemy->getComponent<EnemyFrog>()) frog->TriggerEnter2D(other);
}
