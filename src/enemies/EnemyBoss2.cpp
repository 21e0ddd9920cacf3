/*
 * Drives a boss that crouches, leaps and walks on after landing. Once the base script has started,
 * update schedules a repeating Jump, which halts the base and schedules AddVelocity for the
 * take-off. Touching a collider tagged "Physics" hands control back to the base's walk animation.
 */
#include "enemies/EnemyBoss2.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
/// Seconds from waking to the first crouch, and between crouches.
constexpr float FIRST_JUMP = 1.5f;
constexpr float JUMP_PERIOD = 4.5f;
/// Seconds of the crouch before the take-off.
constexpr float CROUCH_TIME = 0.5f;
} // namespace

EnemyBoss2::EnemyBoss2() {
    callable("Jump", [this] { Jump(); });
    callable("AddVelocity", [this] { AddVelocity(); });
}

void EnemyBoss2::start() {
    render = gameObject().getComponent<SpriteRenderer>();
    rigid = gameObject().getComponent<Rigidbody2D>();
    baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyBoss2::update() {
    if (Time::timeScale() == 0 || !baseScript || !baseScript->started) return;
    if (baseScript->isDead()) {
        // Drops the repeating Jump and a pending take-off, so a boss killed while crouching does
        // not leap.
        cancelInvoke();
        return;
    }
    if (started) return;
    started = true;
    // Crouches come 1.5, 6 and 10.5 seconds after waking, and each take-off follows half a second
    // later.
    invokeRepeating("Jump", FIRST_JUMP, JUMP_PERIOD);
}

void EnemyBoss2::Jump() {
    if (AudioSource* source = sound()) source->stop();
    playClip(fightClip);
    // Cancels the base's scheduled calls, not this script's own, so the jump cycle goes on.
    baseScript->cancelInvoke();
    if (rigid) rigid->setVelocity({0, 0});
    baseScript->paused = true;
    showSprite(0);
    invoke("AddVelocity", CROUCH_TIME);
}

void EnemyBoss2::AddVelocity() {
    playClip(jumpClip);
    baseScript->paused = false;
    // With a positive xVel, an unflipped boss leaps to the left and a flipped one to the right.
    if (rigid) rigid->setVelocity({baseScript->isFlipped() ? xVel : -xVel, yVel});
    baseScript->movementVelocity = xVel;
    showSprite(1);
}

void EnemyBoss2::TriggerEnter2D(Collider2D& other) {
    // A dead boss shows its die frames; a landing must not restart the walk over them.
    if (!other.compareTag("Physics") || !started || !baseScript || baseScript->isDead()) return;
    playClip(groundClip);
    if (AudioSource* source = sound()) source->play();
    baseScript->cancelInvoke();
    baseScript->WalkAnimation();
}

void EnemyBoss2::playClip(const std::shared_ptr<const AudioClip>& clip) {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayClip(clip);
}

void EnemyBoss2::showSprite(std::size_t index) {
    // An index beyond the list leaves the current sprite in place.
    if (render && index < jumpSprites.size()) render->setSprite(jumpSprites[index]);
}

AudioSource* EnemyBoss2::sound() {
    return gameObject().getComponent<AudioSource>();
}
