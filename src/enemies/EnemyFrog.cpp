/*
 * Hops on a repeating timer that is set once the base has started. `Jump` launches the body and
 * lends the base the hop's speed; the feet trigger's report takes both away again and brings back
 * the walk animation. Death cancels the timer.
 */
#include "enemies/EnemyFrog.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
/// Seconds from activation to the first hop, and between hops.
constexpr float HOP_PERIOD = 3;
/// Seconds each hop picture is shown.
constexpr float HOP_FRAME = 0.2f;
} // namespace

EnemyFrog::EnemyFrog() {
    callable("Jump", [this] { Jump(); });
}

void EnemyFrog::start() {
    render = gameObject().getComponent<SpriteRenderer>();
    rigid = gameObject().getComponent<Rigidbody2D>();
    baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyFrog::update() {
    if (Time::timeScale() == 0 || !baseScript || !baseScript->started) return;
    if (baseScript->isDead()) cancelInvoke();
    if (started) return;
    started = true;
    // Hops come 3, 6 and 9 s after activation and so on, whether or not the last one has landed.
    invokeRepeating("Jump", HOP_PERIOD, HOP_PERIOD);
}

void EnemyFrog::Jump() {
    if (!baseScript || !rigid) return;
    baseScript->setPaused(false);
    rigid->setVelocity({baseScript->isFlipped() ? xVel : -xVel, yVel});
    // A turn in mid-air keeps the hop's speed.
    baseScript->movementVelocity = xVel;
    baseScript->cancelInvoke();
    startRoutine(hop());
}

Routine EnemyFrog::hop() {
    // Runs beside the flight: three pictures take 0.6 s, and an empty list ends at once.
    for (const Sprite* sprite : jumpSprites) {
        if (render) render->setSprite(sprite);
        co_await WaitSeconds{HOP_FRAME};
    }
}

void EnemyFrog::TriggerEnter2D(Collider2D& other) {
    if (!other.compareTag("Physics") || !started || !baseScript || baseScript->isDead() || !rigid) return;
    // At zero, the base's Flip() and StartWalk() give the resting frog no sideways speed unless it
    // is sliding.
    baseScript->movementVelocity = 0;
    rigid->setVelocity({0, 0});
    baseScript->setPaused(true);
    baseScript->cancelInvoke();
    baseScript->WalkAnimation();
}
