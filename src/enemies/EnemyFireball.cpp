#include "enemies/EnemyFireball.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
/// Ends of the leap in halves of the view's height: under the view's bottom, and in its upper quarter.
constexpr float LOW_END = -1.25f;
constexpr float HIGH_END = 0.75f;
constexpr float RISE_SECONDS = 1;
constexpr float FALL_SECONDS = 1;
} // namespace

EnemyFireball::EnemyFireball() {
    callable("moveUp", [this] { moveUp(); });
    callable("moveDown", [this] { moveDown(); });
}

void EnemyFireball::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    render = gameObject().getComponent<SpriteRenderer>();
    const Camera* camera = Camera::main();
    float halfHeight = camera ? camera->orthographicSize() : 0;
    initY = LOW_END * halfHeight;
    moveTo = HIGH_END * halfHeight;
    transform().setPositionY(initY);
    // The first leap comes at a random moment of the first second, so that fireballs side by side
    // do not leap together.
    delayInit = Random::range(0.0f, 1.0f);
    shuttle.lowY = initY;
    shuttle.highY = moveTo;
    shuttle.riseSeconds = RISE_SECONDS;
    shuttle.fallSeconds = FALL_SECONDS;
}

void EnemyFireball::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    if (EnemyShuttle::beginsNow(*baseScript, started)) moveUp();
}

void EnemyFireball::moveUp() {
    if (render) render->setFlipY(false);
    shuttle.rise(gameObject(), delayInit);
    delayInit = delay;
}

void EnemyFireball::moveDown() {
    if (render) render->setFlipY(true);
    shuttle.fall(gameObject());
}
