#include "enemies/EnemyObstacle.hpp"

#include "platform/physics/Collider2D.hpp"
#include "platform/core/GameObject.hpp"

EnemyObstacle::EnemyObstacle() {
    callable("SwitchOff", [this] { gameObject().setActive(false); });
}

void EnemyObstacle::onTriggerEnter(Collider2D& other) {
    // Switched off after the step's reports: going at once would keep the other marker from hearing
    // of this one.
    if (other.compareTag("EnemyObstacle")) invoke("SwitchOff", 0);
}

void EnemyObstacle::onTriggerExit(Collider2D& other) {
    if (other.compareTag("EnemyObstacle")) gameObject().setActive(true);
}
