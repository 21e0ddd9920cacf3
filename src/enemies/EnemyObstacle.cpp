#include "enemies/EnemyObstacle.hpp"

#include "platform/Collider2D.hpp"
#include "platform/GameObject.hpp"

void EnemyObstacle::onTriggerEnter(Collider2D& other) {
    if (other.compareTag("EnemyObstacle")) gameObject().setActive(false);
}

void EnemyObstacle::onTriggerExit(Collider2D& other) {
    if (other.compareTag("EnemyObstacle")) gameObject().setActive(true);
}
