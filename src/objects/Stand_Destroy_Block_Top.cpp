/*
 * Hands enter and leave events unfiltered to the `Stand_Destroy_Block` on `parent`, which checks
 * the tag itself; with no parent or no such component they are dropped.
 */
#include "objects/Stand_Destroy_Block_Top.hpp"

#include "objects/Stand_Destroy_Block.hpp"
#include "platform/core/GameObject.hpp"

void Stand_Destroy_Block_Top::onTriggerEnter(Collider2D& other) {
    if (auto* block = parent ? parent->getComponent<Stand_Destroy_Block>() : nullptr)
        block->TriggerEnter2D(other);
}

void Stand_Destroy_Block_Top::onTriggerExit(Collider2D& other) {
    if (auto* block = parent ? parent->getComponent<Stand_Destroy_Block>() : nullptr)
        block->TriggerExit2D(other);
}
