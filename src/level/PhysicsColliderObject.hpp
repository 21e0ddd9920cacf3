#pragma once

#include "platform/core/Behaviour.hpp"

class BoxCollider2D;
class GameObject;

/// A solid box of the map with a turn marker half a unit beyond each of its upper corners, so that
/// walking enemies on it turn instead of walking off.
class PhysicsColliderObject : public Behaviour {
public:
    GameObject* leftEnemyObstacle = nullptr;
    GameObject* rightEnemyObstacle = nullptr;
    BoxCollider2D* coll = nullptr;

    /// Puts the two markers at the upper corners of the box as its collider now covers it.
    void setEnemyObstaclesPositions();
};
