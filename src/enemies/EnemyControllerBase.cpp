#include "enemies/EnemyControllerBase.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

namespace {
/// At or below this height the enemy has fallen out of the level.
constexpr float FALL_OUT_HEIGHT = -14;
/// In view range: within this share of the view width of the camera's centre.
constexpr float VIEW_RANGE = 0.55f;
} // namespace

EnemyControllerBase::EnemyControllerBase() {
    registerCallables();
}

// invoke and onComplete reach these methods by name, so a renamed entry must be changed at its
// callers too. DecreaseLifeAnimation is the one that takes a number, its step.
void EnemyControllerBase::registerCallables() {
    callable("BeginWalk", [this] { BeginWalk(); });
    callable("WalkAnimation", [this] { WalkAnimation(); });
    callable("ShotAnimation", [this] { ShotAnimation(); });
    callable("InstatiateBullet", [this] { InstatiateBullet(); });
    callable("ResumeMovement", [this] { ResumeMovement(); });
    callable("DecreaseLifeAnimation", [this](const MessageArg& i) { DecreaseLifeAnimation(messageInt(i)); });
    callable("DisableEnemy", [this] { DisableEnemy(); });
}

void EnemyControllerBase::start() {
    rigid = gameObject().getComponent<Rigidbody2D>();
    render = gameObject().getComponent<SpriteRenderer>();
    coll = gameObject().getComponent<BoxCollider2D>();
    isWalkable = !walkSprites.empty();
    if (isKinematic && rigid) rigid->setIsKinematic(true);
    // While paused is set, neither turnAtWall nor TriggerEnter2D acts on the enemy.
    paused = true;
    // A negative value selects the last shot picture: four pictures give 3. With none it stays -1.
    if (canShot && shotOnFrame < 0) shotOnFrame = static_cast<int>(ShotSprites.size()) - 1;
}

void EnemyControllerBase::fixedUpdate() {
    if (!started) {
        if (inViewRange()) invoke("BeginWalk", movemeneDelay);
        return;
    }
    if (!isDead() && !paused && isWalkable && startWalkAfterCreate) turnAtWall();
    // Also runs for dead enemies, so this is what removes bodies that were thrown or dropped out
    // of the level.
    if (gameObject().transform().position().y <= FALL_OUT_HEIGHT) DisableEnemy();
}

void EnemyControllerBase::turnAtWall() {
    if (!rigid) return;
    Vec2 v = rigid->velocity();
    // A velocity this short normalises to zero, so it counts as stopped.
    if (v.length() > 0.00001f && v.x != 0) return;
    Flip();
    if (isSliding && inViewRange())
        if (GameMusicManager* music = GameManager::Instance().MusicManager)
            music->PlaySlidingEnemyBounceSound();
}

bool EnemyControllerBase::inViewRange() const {
    Camera* camera = Camera::main();
    if (!camera) return false;
    float distance =
        std::abs(camera->gameObject().transform().position().x - gameObject().transform().position().x);
    // With a view 20 units wide the limit is 11 units from the centre, one unit past the picture's
    // edge.
    return distance <= VIEW_RANGE * GameManager::Instance().cameraWidth;
}

bool EnemyControllerBase::isFlipped() const {
    return render && render->flipX();
}

void EnemyControllerBase::showSprite(const Sprite* sprite) {
    if (render) render->setSprite(sprite);
}

void EnemyControllerBase::showDieSprite() {
    if (!dieSprites.empty()) showSprite(dieSprites[0]);
}
