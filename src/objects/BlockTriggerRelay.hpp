#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The trigger area just under a struck block: passes every collider that enters it to the block.
class BlockTriggerRelay : public Behaviour {
public:
    /// The block object whose `StrikeBlock` receives the contacts.
    GameObject* parent = nullptr;

    void onTriggerEnter(Collider2D& other) override;
};

/// The relays of the breakable, the bonus and the hidden block are one and the same.
using DestroyBlockTrigger = BlockTriggerRelay;
using BonusBlockTrigger = BlockTriggerRelay;
using BonusBlockHiddenTrigger = BlockTriggerRelay;
