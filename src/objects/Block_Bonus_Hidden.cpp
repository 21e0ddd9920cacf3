/*
 * Finds its inactive children by name at the start, then lets one accepted strike reveal the
 * block, switch those children on and create the item.
 */
#include "objects/Block_Bonus_Hidden.hpp"

#include "audio/GameMusicManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
// Gives null when there is no such child; Collision then skips that part.
GameObject* childNamed(Transform& parent, std::string_view name) {
    Transform* found = parent.find(name);
    return found ? &found->gameObject() : nullptr;
}
} // namespace

void Block_Bonus_Hidden::start() {
    StrikeBlock::start();
    edges = childNamed(transform(), "Edges");
    nearDetectors = childNamed(transform(), "NearDetectors");
}

void Block_Bonus_Hidden::TriggerEnter2D(Collider2D& other) {
    if (isStrike(other, true)) Collision();
}

void Block_Bonus_Hidden::Collision() {
    if (render) {
        // Shown already by the store: it bounces like any bonus block; else it just appears.
        const bool shown = render->enabled();
        // The flag above has to be read before the renderer is enabled below, or a first reveal
        // would count as already shown and bounce too.
        render->setSprite(emptySprite);
        if (shown) bounce();
        render->setEnabled(true);
    }
    playLevelSound(&GameMusicManager::PlayHitBlockSound);
    if (edges) edges->setActive(true);
    if (nearDetectors) nearDetectors->setActive(true);
    active = false;
    createItem(type);
}
