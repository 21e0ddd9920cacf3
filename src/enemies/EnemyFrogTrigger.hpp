#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The frog's feet: passes whatever enters this trigger on to the frog's `EnemyFrog`.
class EnemyFrogTrigger : public Behaviour {
public:
    GameObject* mainEnemy = nullptr;

    void onTriggerEnter(Collider2D& other) override;
};
