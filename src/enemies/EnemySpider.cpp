/*
 * Sets up an EnemyShuttle in start() and runs the spider's climbs and descents through it.
 * update() begins the climbing while more than one life is left, and the callables moveUp and
 * moveDown start a single leg by name. At one life or fewer dropOffThread() ends the movement, and
 * disabledWeb keeps it from running again.
 */
#include "enemies/EnemySpider.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace {
/// The top of its climb, as a share of the view's half height.
constexpr float CLIMB_TO = 0.75f;
} // namespace

EnemySpider::EnemySpider() {
    callable("moveUp", [this] { moveUp(); });
    callable("moveDown", [this] { shuttle.fall(gameObject()); });
}

void EnemySpider::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    render = gameObject().getComponent<SpriteRenderer>();
    time = 1 + Random::range(1.0f, 2.0f);
    initY = transform().position().y;
    const Camera* camera = Camera::main();
    // A world height, not a distance from initY: a half height of 8 gives 0.75 * 8 = 6, and no
    // camera gives 0.
    moveTo = CLIMB_TO * (camera ? camera->orthographicSize() : 0);
    shuttle.lowY = initY;
    shuttle.highY = moveTo;
    shuttle.riseSeconds = time;
    shuttle.fallSeconds = time;
}

void EnemySpider::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    if (baseScript->lifes > 1 && EnemyShuttle::beginsNow(*baseScript, started)) moveUp();
    if (baseScript->lifes <= 1 && !disabledWeb) dropOffThread();
}

// The first climb starts at once, every later one after a rest at the bottom.
void EnemySpider::moveUp() {
    shuttle.rise(gameObject(), delayInit);
    delayInit = delay;
}

void EnemySpider::dropOffThread() {
    disabledWeb = true;
    if (spiderWeb) spiderWeb->setActive(false);
    // Stopped before the body turns dynamic, as a running tween would work against gravity.
    stopTweens(gameObject());
    if (baseScript->rigid) baseScript->rigid->setBodyType(BodyType::Dynamic);
}
