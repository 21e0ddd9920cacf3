#pragma once

#include "platform/core/Behaviour.hpp"

/// A turn marker for walking enemies. Markers that overlap switch each other off, so that walkers
/// pass where two solid boxes meet.
class EnemyObstacle : public Behaviour {
public:
    EnemyObstacle();

    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
};
