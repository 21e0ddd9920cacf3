/*
 * Decides what a contact does to the enemy, from the other collider's tag and from whether this
 * enemy walks or slides. Entering contacts turn a walker round or knock the enemy off; staying
 * contacts deal with shell hits and bullets. A paused enemy ignores the first kind but still takes
 * the second, so a resting shell can be shot.
 */
#include "enemies/EnemyControllerBase.hpp"

#include "player/BulletController.hpp"

#include "platform/physics/Collider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
EnemyControllerBase* enemyOf(Collider2D& other) {
    return other.gameObject().getComponent<EnemyControllerBase>();
}

/// An enemy that takes part in enemy-to-enemy contacts.
bool meetsEnemies(const EnemyControllerBase* enemy) {
    return enemy && !enemy->isDead() && enemy->collidesWithOtherEnemies;
}
} // namespace

void EnemyControllerBase::TriggerEnter2D(Collider2D& other) {
    if (isDead() || paused) return;
    if (isSliding)
        enterSliding(other);
    else
        enterWalking(other);
}

void EnemyControllerBase::enterSliding(Collider2D& other) {
    if (other.compareTag("Trap")) DieFlipVertical();
}

void EnemyControllerBase::enterWalking(Collider2D& other) {
    bool kinematic = rigid && rigid->isKinematic();
    if (other.compareTag("Enemy") && collidesWithOtherEnemies) {
        EnemyControllerBase* enemy = enemyOf(other);
        // A sliding neighbour does not turn the walker: the shell's own staySliding settles that
        // meeting.
        if (meetsEnemies(enemy) && !enemy->isSliding && !kinematic) Flip();
    } else if (other.compareTag("EnemyObstacle")) {
        bool dynamic = rigid && rigid->bodyType() == BodyType::Dynamic;
        // Zero vertical speed is required, so an enemy in mid-jump or falling keeps its direction.
        // A body that is not dynamic turns only if it is a boss.
        if (rigid && rigid->velocity().y == 0 && (dynamic || isBoss)) Flip();
    } else if (other.compareTag("BlockTrigger")) {
        if (!kinematic) DieFlipVertical();
    }
}

void EnemyControllerBase::TriggerStay2D(Collider2D& other) {
    if (isDead()) return;
    if (isSliding) staySliding(other);
    // Asked again because staySliding may just have killed this enemy, and a dead one must not use
    // up the bullet.
    if (!isDead()) stayBullet(other);
}

void EnemyControllerBase::staySliding(Collider2D& other) {
    if (!other.compareTag("Enemy") || !collidesWithOtherEnemies) return;
    EnemyControllerBase* enemy = enemyOf(other);
    // meetsEnemies would accept this enemy itself, and a shell would then be killed by its own
    // collider.
    if (!meetsEnemies(enemy) || enemy == this) return;
    // Two shells destroy each other; otherwise the shell survives unless the one it hits cannot be
    // killed.
    if (enemy->isSliding) {
        enemy->DieFlipVertical();
        DieFlipVertical();
    } else if (enemy->isKillable) {
        enemy->DieFlipVertical();
    } else {
        DieFlipVertical();
    }
}

void EnemyControllerBase::stayBullet(Collider2D& other) {
    if (!other.compareTag("Bullet")) return;
    auto* bullet = other.gameObject().getComponent<BulletController>();
    if (!bullet || !bullet->isActive) return;
    if (!isProtected && isKillable && isKillableByBullet) {
        if (DestroyImmediatelyAfterDie) {
            DisableEnemy();
        } else if (firstBulletKill) {
            if (flipAfterDieByBullet) {
                DieFlipVertical();
            } else {
                // Die does not touch lifes, and isDead reads nothing else, so the count must be
                // cleared first.
                lifes = 0;
                Die();
            }
        } else {
            DecreaseLife();
        }
    }
    // The bullet is spent even when the enemy is protected or cannot be killed by it.
    bullet->Disable();
}
