#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;
class PlayerController;

/// Sits on the hero's feet trigger and passes what it touches to the hero's ground-contact rules.
class PlayerFeetController : public Behaviour {
public:
    GameObject* player = nullptr;
    PlayerController* playerController = nullptr;

    void start() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerStay(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
};
