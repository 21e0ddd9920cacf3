/*
 * Landing feet start the `spring` routine, which lowers the collider and the hero together through
 * the frames and then throws him. The trigger events keep `collides` current while the routine
 * waits, and the routine reads it afresh at each step. `started` bars overlapping cycles, which
 * would both lower the same collider.
 */
#include "objects/Trampoline.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/PlayerController.hpp"

namespace {
/// How far the top sinks per frame of the spring.
constexpr float PRESS_STEP = 0.3f;
/// The throw: straight up, whatever the hero's speed was.
constexpr Vec2 THROW_VELOCITY{0, 60};
} // namespace

void Trampoline::start() {
    coll = gameObject().getComponent<BoxCollider2D>();
    render = gameObject().getComponent<SpriteRenderer>();
    if (coll) initOffset = coll->offset();
}

void Trampoline::onTriggerEnter(Collider2D& other) {
    if (!other.compareTag("PlayerFeet")) return;
    const PlayerController* hero = GameManager::Instance().playerController;
    if (!started && hero && !hero->GetDead()) startRoutine(spring());
    // Set even while a cycle runs, so that feet arriving late are still carried and thrown.
    collides = true;
}

void Trampoline::onTriggerExit(Collider2D& other) {
    if (other.compareTag("PlayerFeet")) collides = false;
}

Routine Trampoline::spring() {
    playLevelSound(&GameMusicManager::PlayTrampoline1Sound);
    started = true;
    co_await WaitSeconds{time};
    GameManager& game = GameManager::Instance();
    // With 4 sprites at 0.1 s there is one wait before the loop and three in it: the top sinks by
    // 0.9 and the throw comes after 0.4 s.
    for (int i = 1; i < static_cast<int>(sprites.size()); ++i) {
        showFrame(i);
        if (coll) coll->setOffset({coll->offset().x, coll->offset().y - PRESS_STEP});
        if (collides && game.player) {
            const Vec3 at = game.player->transform().position();
            // The same step as the collider's, so that the hero's feet stay on the sinking top.
            game.player->transform().setPosition({at.x, at.y - PRESS_STEP, 0});
        }
        co_await WaitSeconds{time};
    }
    showFrame(0);
    started = false;
    if (collides && game.playerController && game.playerController->rigid) {
        game.playerController->rigid->setVelocity(THROW_VELOCITY);
        playLevelSound(&GameMusicManager::PlayTrampoline2Sound);
    }
    // Restored from the stored value, not by adding the steps back, so rounding errors cannot
    // build up over many cycles.
    if (coll) coll->setOffset(initOffset);
}

void Trampoline::showFrame(int frame) {
    if (render && frame < static_cast<int>(sprites.size()))
        render->setSprite(sprites[static_cast<std::size_t>(frame)]);
}
