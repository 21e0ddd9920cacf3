#pragma once

#include "platform/core/Behaviour.hpp"

class BoxCollider2D;
class EnemyControllerBase;
class GameObject;

/// The trigger child of an enemy: an area the size of the enemy's box that passes every contact on to
/// the enemy's `EnemyControllerBase`.
class EnemyTriggerController : public Behaviour {
public:
    GameObject* enemy = nullptr;
    BoxCollider2D* collider = nullptr;

    void start() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;

private:
    EnemyControllerBase* base();

    GameObject* m_baseOf = nullptr;
    EnemyControllerBase* m_base = nullptr;
};
