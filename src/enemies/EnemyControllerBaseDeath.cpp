#include "enemies/EnemyControllerBase.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace {
constexpr int KILL_SCORE = 100;
constexpr int BOSS_KILL_SCORE = 7000;
/// A dead shell sinks at this speed (units per second) until it leaves the level.
constexpr float SINK_SPEED = 15;
/// Throw of a knock-off kill, up and away from the facing (units per second). Given as a velocity,
/// not an impulse: enemy bodies are heavy so that shots do not push them.
constexpr Vec2 KNOCK_OFF_THROW{4, 10};
} // namespace

void EnemyControllerBase::DecreaseLife() {
    // A dead enemy has had its dying display and its score.
    if (isDead()) return;
    --lifes;
    if (lifes <= 0) {
        Die();
    } else if (lifes == pauseEnemyWhenLifesCount) {
        // StopMovement cancels pending callbacks, so the resume must be scheduled after it.
        StopMovement();
        if (dieSprites.size() == 1) showSprite(dieSprites[0]);
        ResumeMovementInvoke();
    } else if (animateWhenDecreaseLife) {
        DecreaseLifeAnimation(0);
    }
}

void EnemyControllerBase::Die() {
    if (canSlide) {
        cancelInvoke();
        StopMovement();
        // As a trigger the body no longer rests on the ground and can sink through it.
        if (coll) coll->setIsTrigger(true);
        showDieSprite();
        if (rigid) rigid->setVelocity({0, -SINK_SPEED});
        return;
    }
    StopMovement();
    if (coll) coll->setIsTrigger(true);
    if (!fallDownAfterDie) {
        DieAnimation(true);
        return;
    }
    DieAnimation(false);
    // Drops from rest out of the level.
    if (rigid) {
        // Undoes the freeze that StopMovement has just applied; without this the body would hang
        // in place.
        rigid->setIsKinematic(false);
        rigid->setGravityScale(1);
    }
}

void EnemyControllerBase::DieAnimation(bool fade) {
    awardKillScore();
    // Several pictures play as frames whatever fade says, and dieFrames then removes the object
    // itself.
    if (dieSprites.size() > 1) {
        startRoutine(dieFrames());
        return;
    }
    showDieSprite();
    if (fade && gameObject().activeInHierarchy()) startRoutine(fadeOut());
}

Routine EnemyControllerBase::dieFrames() {
    for (const Sprite* sprite : dieSprites) {
        showSprite(sprite);
        co_await WaitSeconds{animationSpeed};
    }
    if (!dontDestroyWhenDie) DisableEnemy();
}

Routine EnemyControllerBase::fadeOut() {
    co_await WaitSeconds{waitSecondsToAnimateDie};
    Tween::alpha(gameObject(), 0, dieFadeOutDuration).ease(Ease::easeOutExpo).onComplete("DisableEnemy");
}

void EnemyControllerBase::DieFlipVertical() {
    // Two knock-offs in one step (a shell and a trap, the star after a contact loss) kill once.
    if (isDead()) return;
    if (inViewRange())
        if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayEnemyDeadSound();
    if (flipAfterDieByBullet) {
        stopTweens(gameObject());
        lifes = 0;
        cancelInvoke();
        if (rigid) {
            rigid->setGravityScale(1);
            rigid->setIsKinematic(false);
        }
        if (coll) coll->setIsTrigger(true);
        if (render) render->setFlipY(true);
        if (canSlide) showDieSprite();
        const float away = isFlipped() ? -KNOCK_OFF_THROW.x : KNOCK_OFF_THROW.x;
        if (rigid) rigid->setVelocity({away, KNOCK_OFF_THROW.y});
        awardKillScore();
    } else if (DestroyImmediatelyAfterDie) {
        lifes = 0;
        DisableEnemy();
        awardKillScore();
    } else {
        lifes = 0;
        Die();
        if (canSlide) awardKillScore();
    }
}

void EnemyControllerBase::DisableEnemy() {
    gameObject().setActive(false);
    destroy(&gameObject());
}

// Without a menus controller no score is counted and the death goes on as usual.
void EnemyControllerBase::awardKillScore() {
    if (GameMenusController* menus = GameManager::Instance().gameMenusController)
        menus->UpdateScoreText(isBoss ? BOSS_KILL_SCORE : KILL_SCORE, false);
}
