#include "enemies/EnemyFlyingFish.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

namespace {
/// Top of the leap in halves of the view's height: in the view's upper quarter.
constexpr float HIGH_END = 0.75f;
/// Horizontal distance to the hero, in units, at which it leaps.
constexpr float ATTACK_DISTANCE = 4;
/// Seconds after a fall before it can leap again.
constexpr float COOL_DOWN = 2;
/// Turns of its picture, which faces left: nose up while it rises, nose down from the top.
constexpr float NOSE_UP = -90;
constexpr float NOSE_DOWN = 90;

void tilt(Transform& t, float degrees) {
    Vec3 angles = t.localEulerAngles();
    t.setLocalEulerAngles({angles.x, angles.y, degrees});
}
} // namespace

EnemyFlyingFish::EnemyFlyingFish() {
    callable("moveUp", [this] { moveUp(); });
    callable("moveDown", [this] { moveDown(); });
    callable("reset", [this] { reset(); });
    callable("enableAttack", [this] { canAttack = true; });
}

void EnemyFlyingFish::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    render = gameObject().getComponent<SpriteRenderer>();
    const Camera* camera = Camera::main();
    moveTo = HIGH_END * (camera ? camera->orthographicSize() : 0);
    initY = transform().position().y;
    float height = std::abs(moveTo - initY);
    shuttle.lowY = initY;
    shuttle.highY = moveTo;
    shuttle.riseSeconds = height * moveSpeedUp;
    shuttle.fallSeconds = height * moveSpeedDown;
    shuttle.afterFall = "reset";
}

void EnemyFlyingFish::update() {
    if (Time::timeScale() == 0 || started || !canAttack) return;
    // Its cool-down outlasts a death at the bottom; a dead fish does not leap again.
    if (baseScript && baseScript->isDead()) return;
    const GameObject* hero = GameManager::Instance().player;
    if (!hero || std::abs(hero->transform().position().x - transform().position().x) > ATTACK_DISTANCE)
        return;
    canAttack = false;
    started = true;
    moveUp();
}

void EnemyFlyingFish::moveUp() {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayFlyingFishSound();
    tilt(transform(), NOSE_UP);
    shuttle.rise(gameObject());
}

void EnemyFlyingFish::moveDown() {
    tilt(transform(), NOSE_DOWN);
    shuttle.fall(gameObject(), delayGoDown);
}

void EnemyFlyingFish::reset() {
    started = false;
    tilt(transform(), 0);
    invoke("enableAttack", COOL_DOWN);
}
