/*
 * Relays contacts to the boss object, looking up its EnemyBoss2 on each one; without either, the
 * contact is dropped.
 */
#include "enemies/EnemyBossTrigger.hpp"

#include "enemies/EnemyBoss2.hpp"

#include "platform/core/GameObject.hpp"

void EnemyBossTrigger::onTriggerEnter(Collider2D& other) {
    if (!mainEnemy) return;
    if (auto* boss = mainEnemy->getComponent<EnemyBoss2>()) boss->TriggerEnter2D(other);
}
