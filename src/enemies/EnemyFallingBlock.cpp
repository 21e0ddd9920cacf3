/*
 * Hangs until the hero is close enough sideways, falls under physics and turns into ground on
 * touching something tagged "Physics". `started` lets the fall begin only once. The tag that
 * `land` gives the block ends its own collision handling and makes it ground for the next block.
 */
#include "enemies/EnemyFallingBlock.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "templates/GameLayers.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Collision2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

namespace {
/// The push that starts the drop, newton-seconds downwards.
constexpr Vec2 DROP_IMPULSE{0, -20};
constexpr float FALLING_ANIMATION_SPEED = 0.1f;
} // namespace

void EnemyFallingBlock::start() {
    rigid = gameObject().getComponent<Rigidbody2D>();
    render = gameObject().getComponent<SpriteRenderer>();
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    if (!render) return;
    // The template's picture has to be saved before it is replaced, or landing would show the
    // waiting one.
    feltDownSprite = render->sprite();
    render->setSprite(fallDownSprite);
}

void EnemyFallingBlock::update() {
    if (Time::timeScale() == 0 || started) return;
    const GameObject* hero = GameManager::Instance().player;
    if (!hero) return;
    // Height is ignored and both sides count: with the block at x = 10 and a distance of 4, a hero
    // from 6 to 14 sets it off.
    float distance = std::abs(hero->transform().position().x - transform().position().x);
    if (distance <= activateOnDistance) fall();
}

void EnemyFallingBlock::fall() {
    started = true;
    if (rigid) {
        // A kinematic body ignores forces, so this comes before the impulse.
        rigid->setIsKinematic(false);
        rigid->addForce(DROP_IMPULSE, ForceMode2D::Impulse);
    }
    if (baseScript) baseScript->animationSpeed = FALLING_ANIMATION_SPEED;
}

void EnemyFallingBlock::onCollisionEnter(const Collision2D& collision) {
    // Once it is ground itself, later blocks landing on it leave it as it is.
    if (gameObject().compareTag("Physics")) return;
    if (collision.gameObject && collision.gameObject->compareTag("Physics")) land();
}

void EnemyFallingBlock::land() {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayFallingBlockSound();
    if (render) render->setSprite(feltDownSprite);
    if (baseScript) baseScript->StopMovement();
    // StopMovement leaves the body kinematic, so the static type is set after it.
    if (rigid) rigid->setBodyType(BodyType::Static);
    if (trigger) destroy(trigger);
    trigger = nullptr;
    gameObject().setTag("Physics");
    gameObject().setLayer(GameLayer::Default);
    if (baseScript) baseScript->lifes = 0;
}
