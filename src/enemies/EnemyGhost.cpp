/*
 * Steps the ghost down through its transform until it is near the hero's height, then hands over
 * to a routine that pauses and tweens it left. `started` opens the drop and `startedAttack` closes
 * it, so the routine is started at most once.
 */
#include "enemies/EnemyGhost.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "enemies/EnemyViewRange.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/tween/Tween.hpp"

namespace {
/// Units it drops each frame.
constexpr float DROP_PER_FRAME = 0.32f;
/// It stops dropping this far above the hero's position.
constexpr float ABOVE_HERO = 1.5f;
constexpr float PAUSE_BEFORE_SWEEP = 0.5f;
constexpr float SWEEP_DISTANCE = 62;
constexpr float SWEEP_SECONDS = 4;
} // namespace

void EnemyGhost::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyGhost::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    const Camera* camera = Camera::main();
    if (!started && camera && !baseScript->isDead() &&
        transform().position().x - camera->transform().position().x < startWhenDistance)
        started = true;
    if (started && !startedAttack) drop();
}

void EnemyGhost::drop() {
    const GameObject* hero = GameManager::Instance().player;
    const auto* heroBody = hero ? hero->getComponent<Rigidbody2D>() : nullptr;
    Vec3 at = transform().position();
    transform().setPosition({at.x, at.y - DROP_PER_FRAME, at.z});
    if (!heroBody) return;
    // `at` still holds the height before this frame's step. With the hero at y = 2 the limit is
    // 3.5: from 3.8 the ghost moves to 3.48 and attacks, unless he is falling, in which case it
    // drops on.
    if (at.y - DROP_PER_FRAME < hero->transform().position().y + ABOVE_HERO && heroBody->velocity().y >= 0) {
        if (!baseScript->isDead()) startRoutine(attack());
        // Set for a dead ghost too, which ends its drop without a sweep.
        startedAttack = true;
    }
}

Routine EnemyGhost::attack() {
    co_await WaitSeconds{PAUSE_BEFORE_SWEEP};
    if (baseScript->isDead()) co_return;
    if (strictlyInViewRange(gameObject()))
        if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayGhostSound();
    // The sweep is measured from where it stands after the pause: 62 units in 4 s is 15.5 units a
    // second.
    Tween::moveX(gameObject(), transform().position().x - SWEEP_DISTANCE, SWEEP_SECONDS)
        .ease(Ease::linear)
        .onComplete("DisableEnemy");
}
