#include "enemies/EnemyOctopus.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <algorithm>
#include <cmath>

namespace {
/// Each frame of a sink keeps this share of the downward speed.
constexpr float SINK_DRAG = 0.9f;
/// A sideways speed so small that it only keeps the body from reading as stopped.
constexpr float DRIFT = 0.000001f;
/// Units it must sink below `posFall` before it may leap again.
constexpr float SINK_BEFORE_JUMP = 1.5625f;
/// Horizontal distance to the hero at which a leap is fastest, and that sideways speed.
constexpr float REACH = 7.8125f;
constexpr float LEAP_SIDEWAYS = 11;
constexpr float LEAP_UP = 21;
/// Heights, as shares of the view's half height: no leap above the upper, always one below the lower.
constexpr float LEAP_CEILING = 0.75f;
constexpr float LEAP_FLOOR = -0.75f;
} // namespace

void EnemyOctopus::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    rigid = gameObject().getComponent<Rigidbody2D>();
    render = gameObject().getComponent<SpriteRenderer>();
}

void EnemyOctopus::update() {
    if (Time::timeScale() == 0 || !baseScript || !rigid || !render) return;
    if (!baseScript->started || baseScript->isDead()) return;
    GameManager& game = GameManager::Instance();
    if (!player || player->isDestroyed()) player = game.player;
    if (!started) {
        started = true;
        rigid->setBodyType(BodyType::Dynamic);
        return;
    }
    const PlayerController* hero = game.playerController;
    if (!player || !hero) return;
    if (rigid->velocity().y < 0) sink();
    if (!hero->exitedBonus && wantsToJump(player->transform().position().y))
        jump(player->transform().position().x);
}

void EnemyOctopus::sink() {
    const PlayerController* hero = GameManager::Instance().playerController;
    float y = transform().position().y;
    if (render->sprite() == spr2) {
        posFall = y;
        render->setSprite(spr1);
    }
    rigid->setVelocity({hero->isFlipped() ? DRIFT : -DRIFT, rigid->velocity().y * SINK_DRAG});
    if (y < posFall - SINK_BEFORE_JUMP) canJump = true;
}

bool EnemyOctopus::wantsToJump(float heroY) const {
    const Camera* camera = Camera::main();
    float halfHeight = camera ? camera->orthographicSize() : 0;
    float y = transform().position().y;
    return (y < heroY && y < LEAP_CEILING * halfHeight && canJump) || y < LEAP_FLOOR * halfHeight;
}

void EnemyOctopus::jump(float heroX) {
    float dx = heroX - transform().position().x;
    float sideways = std::min(std::abs(dx), REACH) * LEAP_SIDEWAYS / REACH;
    rigid->setVelocity({dx > 0 ? sideways : -sideways, LEAP_UP});
    render->setSprite(spr2);
    canJump = false;
}
