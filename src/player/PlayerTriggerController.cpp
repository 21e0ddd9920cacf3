/*
 * Fits its own box to the box on `player` and forwards trigger enter and exit events to that
 * object's PlayerController.
 */
#include "player/PlayerTriggerController.hpp"

#include "player/PlayerController.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"

void PlayerTriggerController::start() {
    if (!player) return;
    playerController = player->getComponent<PlayerController>();
    coll = gameObject().getComponent<BoxCollider2D>();
    const auto* body = player->getComponent<BoxCollider2D>();
    // The controller is already looked up here, so a missing box skips the fitting but contacts
    // are still forwarded.
    if (!coll || !body) return;
    coll->setSize(body->size());
    coll->setOffset(body->offset());
}

void PlayerTriggerController::onTriggerEnter(Collider2D& other) {
    if (playerController) playerController->TriggerEnter2D(other);
}

void PlayerTriggerController::onTriggerExit(Collider2D& other) {
    if (playerController) playerController->TriggerExit2D(other);
}
