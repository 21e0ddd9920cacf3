/*
 * Turns a contact that isStrike accepts into the hit sound, the empty look, a bounce and the item,
 * clearing active on the way.
 */
#include "objects/Block_Bonus.hpp"

#include "audio/GameMusicManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/render/SpriteRenderer.hpp"

void Block_Bonus::TriggerEnter2D(Collider2D& other) {
    if (isStrike(other, false)) Collision();
}

void Block_Bonus::Collision() {
    playLevelSound(&GameMusicManager::PlayHitBlockSound);
    active = false;
    if (render) render->setSprite(emptySprite);
    bounce();
    createItem(type);
}
