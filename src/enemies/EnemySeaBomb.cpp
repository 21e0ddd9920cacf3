/*
 * Starts the shuttle once the base has started; from then on the tweens' completion messages
 * alternate the two callbacks until death stops them.
 */
#include "enemies/EnemySeaBomb.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

EnemySeaBomb::EnemySeaBomb() {
    // `delayInit` is read at each rise, so a changed value counts from the next one.
    callable("moveUp", [this] { shuttle.rise(gameObject(), delayInit); });
    callable("moveDown", [this] { shuttle.fall(gameObject()); });
}

void EnemySeaBomb::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    render = gameObject().getComponent<SpriteRenderer>();
    initY = transform().position().y;
    moveTo = initY + moveDistance;
    shuttle.lowY = initY;
    shuttle.highY = moveTo;
}

void EnemySeaBomb::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    if (EnemyShuttle::beginsNow(*baseScript, started)) call("moveUp");
    // `stoped` keeps the explosion sound to one play, since a dead base is found again on later
    // frames.
    if (!baseScript->isDead() || stoped) return;
    stoped = true;
    stopTweens(gameObject());
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayExplosionSound();
}
