#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The trigger area on top of a crumbling block: passes the feet that land and leave to the block.
class Stand_Destroy_Block_Top : public Behaviour {
public:
    /// The block object with the `Stand_Destroy_Block`.
    GameObject* parent = nullptr;

    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;
};
