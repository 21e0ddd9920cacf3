#include "level/PhysicsColliderObject.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"

namespace {

/// How far beyond each upper corner of the box its turn markers stand, in x and in y.
constexpr float MARKER_DISTANCE = 0.5f;

} // namespace

void PhysicsColliderObject::setEnemyObstaclesPositions() {
    coll = gameObject().getComponent<BoxCollider2D>();
    if (!coll) return;
    Vec2 centre = transform().position().xy() + coll->offset();
    Vec2 half = coll->size() / 2;
    float top = centre.y + half.y + MARKER_DISTANCE;
    if (leftEnemyObstacle)
        leftEnemyObstacle->transform().setPosition({centre.x - half.x - MARKER_DISTANCE, top, 0});
    if (rightEnemyObstacle)
        rightEnemyObstacle->transform().setPosition({centre.x + half.x + MARKER_DISTANCE, top, 0});
}
