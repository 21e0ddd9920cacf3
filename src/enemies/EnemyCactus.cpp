/*
 * Runs an endless cycle through registered names: startMovement starts the rise routine, the
 * rising tween calls moveBack on completion, and the sinking tween calls startMovement again. The
 * controller's waking sets the cycle off once, and after that update does nothing.
 */
#include "enemies/EnemyCactus.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/Tween.hpp"

#include <cmath>

namespace {
/// It stays down while the hero is at most this far from it sideways.
constexpr float CLEARANCE = 3;
/// Cacti placed together start up to half a second apart.
constexpr float START_SPREAD = 0.5f;
constexpr const char* TWEEN_NAME = "cactusMove";
} // namespace

EnemyCactus::EnemyCactus() {
    callable("startMovement", [this] { startMovement(); });
    callable("moveBack", [this] { moveBack(); });
}

void EnemyCactus::start() {
    initY = transform().position().y;
    moveToY = initY + moveYDistance;
    baseScript = gameObject().getComponent<EnemyControllerBase>();
}

void EnemyCactus::update() {
    if (Time::timeScale() == 0 || !baseScript || !baseScript->started || firstStart) return;
    firstStart = true;
    // A draw of 0.5 gives (0.5 + 0.01) * 0.5 = 0.255 s; the 0.01 keeps the delay above zero.
    invoke("startMovement", (Random::value() + 0.01f) * START_SPREAD);
}

void EnemyCactus::startMovement() {
    startRoutine(rise());
}

Routine EnemyCactus::rise() {
    // Waits before it looks, so a hero in the way costs a whole further moveDelay. The hero is not
    // checked again once the rise has begun.
    do {
        co_await WaitSeconds{moveDelay};
    } while (!heroIsClear());
    Tween::moveY(gameObject(), moveToY, moveTime).ease(Ease::linear).named(TWEEN_NAME).onComplete("moveBack");
}

void EnemyCactus::moveBack() {
    Tween::moveY(gameObject(), initY, moveTime)
        .ease(Ease::linear)
        .delay(moveDelay)
        .named(TWEEN_NAME)
        .onComplete("startMovement");
}

bool EnemyCactus::heroIsClear() const {
    const GameObject* hero = GameManager::Instance().player;
    // Without a hero it stays down, as it does at exactly 3 units.
    return hero && std::abs(hero->transform().position().x - transform().position().x) > CLEARANCE;
}
