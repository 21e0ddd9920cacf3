/*
 * Forwards the enter, stay and exit events of one trigger to the PlayerController found on
 * `player` at start; while that pointer is null, the events are dropped.
 */
#include "player/PlayerFeetController.hpp"

#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"

void PlayerFeetController::start() {
    if (player) playerController = player->getComponent<PlayerController>();
}

void PlayerFeetController::onTriggerEnter(Collider2D& other) {
    if (playerController) playerController->TriggerEnter2DPlayerFeet(other);
}

void PlayerFeetController::onTriggerStay(Collider2D& other) {
    if (playerController) playerController->TriggerStay2DPlayerFeet(other);
}

void PlayerFeetController::onTriggerExit(Collider2D& other) {
    if (playerController) playerController->TriggerExit2DPlayerFeet(other);
}
