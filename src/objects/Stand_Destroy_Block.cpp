/*
 * Landing feet set `collidesWithPlayer` and start `updateState`, which waits, shows a frame and
 * repeats until the feet have left or the frames run out. `currentFrame` carries the progress over
 * to the next landing, and running out ends in `crumbleAway`.
 */
#include "objects/Stand_Destroy_Block.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/PlayerController.hpp"

void Stand_Destroy_Block::start() {
    if (spriteObject) render = spriteObject->getComponent<SpriteRenderer>();
    currentFrame = 1;
}

void Stand_Destroy_Block::TriggerEnter2D(Collider2D& other) {
    if (!other.compareTag("PlayerFeet")) return;
    collidesWithPlayer = true;
    startRoutine(updateState());
}

void Stand_Destroy_Block::TriggerExit2D(Collider2D& other) {
    if (other.compareTag("PlayerFeet")) collidesWithPlayer = false;
}

Routine Stand_Destroy_Block::updateState() {
    for (int i = currentFrame;; ++i) {
        co_await WaitSeconds{changeFrameDelay};
        // With 4 sprites and a hero who stays, frames 1 to 3 appear at 0.3, 0.6 and 0.9 s, and the
        // block goes at 1.2 s.
        if (i >= static_cast<int>(sprites.size())) {
            crumbleAway();
            co_return;
        }
        if (render) render->setSprite(sprites[static_cast<std::size_t>(i)]);
        currentFrame = i + 1;
        playLevelSound(&GameMusicManager::PlayIceBlockSound);
        // Tested after the frame is shown, so stepping off during the wait still costs the block
        // that frame.
        if (!collidesWithPlayer) co_return;
    }
}

void Stand_Destroy_Block::crumbleAway() {
    // Removal sends no leave report, so the hero is told here, while he is certain to exist.
    if (PlayerController* hero = GameManager::Instance().playerController; hero && collidesWithPlayer)
        hero->DecreaseFeetContact();
    collidesWithPlayer = false;
    destroy(&gameObject());
}
