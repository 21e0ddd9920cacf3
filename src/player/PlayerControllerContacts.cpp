#include "player/PlayerController.hpp"

#include "config/GameManager.hpp"

#include "platform/physics/Collider2D.hpp"
#include "platform/core/Transform.hpp"

// Tags are tested in a fixed order and the first match alone is handled; the pickups, enemies and
// markers join this list as their objects come to life.
void PlayerController::TriggerEnter2D(Collider2D& other) {
    if (isDead) return;
    if (other.compareTag("Trap")) {
        collidesWithTrap = true;
    } else if (other.compareTag("BonusEnter")) {
        collidesWithBonusEnter = true;
        bonusEnterXPos = other.transform().position().x;
    } else if (other.compareTag("BonusExit")) {
        collidesWithBonusExit = true;
        bonusEnterXPos = other.transform().position().x;
    } else if (other.compareTag("BonusCloudsExit")) {
        const Vec2 spawn = GameManager::Instance().bonusCloudsSpawn;
        ExitBonusBase(spawn.x, spawn.y);
    }
}

void PlayerController::TriggerExit2D(Collider2D& other) {
    if (other.compareTag("Trap"))
        collidesWithTrap = false;
    else if (other.compareTag("BonusEnter"))
        collidesWithBonusEnter = false;
    else if (other.compareTag("BonusExit"))
        collidesWithBonusExit = false;
}
