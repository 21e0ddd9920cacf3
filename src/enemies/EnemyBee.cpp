/*
 * Moves the bee between its start height and a point moveDistance above it. start sets up the
 * shuttle's limits and times, and update triggers the first rise by name.
 */
#include "enemies/EnemyBee.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/Tween.hpp"

EnemyBee::EnemyBee() {
    callable("moveUp", [this] { shuttle.rise(gameObject()); });
    callable("moveDown", [this] { shuttle.fall(gameObject()); });
}

void EnemyBee::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    initY = transform().position().y;
    moveTo = initY + moveDistance;
    shuttle.lowY = initY;
    shuttle.highY = moveTo;
    shuttle.riseSeconds = delay;
    shuttle.fallSeconds = delay;
}

void EnemyBee::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    if (EnemyShuttle::beginsNow(*baseScript, started)) call("moveUp");
    // Comes after the start check, so a rise begun in this same frame is stopped too.
    if (baseScript->isDead()) stopTweens(gameObject());
}
