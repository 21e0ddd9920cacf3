#pragma once

#include "platform/core/Behaviour.hpp"

class BoxCollider2D;
class GameObject;
class PlayerController;

/// Sits on the hero's body trigger, which it fits exactly over the hero's solid box, and passes what
/// enters and leaves it to the hero's contact rules.
class PlayerTriggerController : public Behaviour {
public:
    BoxCollider2D* coll = nullptr;
    GameObject* player = nullptr;
    PlayerController* playerController = nullptr;

    void start() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
};
