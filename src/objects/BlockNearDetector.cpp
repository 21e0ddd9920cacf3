/*
 * Each frame weighs what this side has met against what its partner has met, and switches the turn
 * marker only when the result differs from its present state.
 */
#include "objects/BlockNearDetector.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Scene.hpp"
#include "platform/physics/Collider2D.hpp"

#include <algorithm>

void BlockNearDetector::update() {
    const auto* partner = otherTrigger ? otherTrigger->getComponent<BlockNearDetector>() : nullptr;
    // With a neighbour on the left only, the right marker is on and the left off; with none on
    // either side both stay off.
    const bool open = !otherExists() && partner && partner->otherExists();
    if (enemyObstacle && enemyObstacle->activeSelf() != open) enemyObstacle->setActive(open);
}

void BlockNearDetector::onTriggerEnter(Collider2D& collider) {
    active = true;
    other = &collider.gameObject();
    if (enemyObstacle) enemyObstacle->setActive(false);
}

bool BlockNearDetector::otherExists() const {
    if (!other) return false;
    // The stored pointer is matched by address among the scene's live objects, because its object
    // may have been deleted since the contact.
    const auto& objects = gameObject().scene().objects();
    return std::any_of(objects.begin(), objects.end(), [this](const auto& object) {
        return object.get() == other && !object->isDestroyed();
    });
}
