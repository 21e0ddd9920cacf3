/*
 * Forwards trigger contacts to the parent's StrikeBlock; without a parent or that component they
 * are dropped.
 */
#include "objects/BlockTriggerRelay.hpp"

#include "objects/StrikeBlock.hpp"
#include "platform/core/GameObject.hpp"

void BlockTriggerRelay::onTriggerEnter(Collider2D& other) {
    if (auto* block = parent ? parent->getComponent<StrikeBlock>() : nullptr) block->TriggerEnter2D(other);
}
