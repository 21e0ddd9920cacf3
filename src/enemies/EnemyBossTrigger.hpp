#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The jumping boss's feet: passes every collider that enters this trigger on to the boss's
/// `EnemyBoss2`.
class EnemyBossTrigger : public Behaviour {
public:
    /// The boss object.
    GameObject* mainEnemy = nullptr;

    void onTriggerEnter(Collider2D& other) override;
};
