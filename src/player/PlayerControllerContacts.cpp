#include "player/PlayerController.hpp"

#include "platform/Collider2D.hpp"

// Tags are tested in a fixed order and the first match alone is handled; the pickups, enemies and
// markers join this list as their objects come to life.
void PlayerController::TriggerEnter2D(Collider2D& other) {
    if (isDead) return;
    if (other.compareTag("Trap")) {
        collidesWithTrap = true;
        return;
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
