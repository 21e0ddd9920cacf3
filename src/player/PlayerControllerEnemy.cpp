/*
 * Decides who is hurt when the hero meets an enemy. touchEnemy picks one of three ways: contact
 * under star protection, a stomp from above while falling, or a touch from the side. Each way then
 * reads the enemy's own flags to choose between kicking it, stopping it, taking a life from it and
 * hurting the hero.
 */
#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"

// Star protection wins over everything: the hero is never hurt while it lasts.
void PlayerController::touchEnemy(EnemyControllerBase& e) {
    if (isProtectedByStar) {
        touchEnemyWithStar(e);
        return;
    }
    if (e.isDead() || e.GetProtected()) return;
    if ((isFalling() || fallingIntoStep) && isOverOtherObject(&e.gameObject()))
        stompEnemy(e);
    else
        touchEnemySide(e);
}

void PlayerController::touchEnemyWithStar(EnemyControllerBase& e) {
    if (e.isDead()) return;
    if (e.decreaseLifeWhenCollidedWithPlayer) loseEnemyLifeOnContact(e);
    // Contact damage above applies even to enemies the star cannot kill; this line only withholds
    // the star's own blow.
    if (!e.isKillableWhenPlayerProtectedByStar) return;
    if (e.isBoss)
        e.DecreaseLife();
    else
        e.DieFlipVertical();
}

void PlayerController::stompEnemy(EnemyControllerBase& e) {
    // A paused slider is tested before the ordinary stomp, so landing on it sends it sliding
    // instead of taking a life.
    if (e.canSlide && e.isPaused()) {
        kickShell(e);
        JumpEnemy();
    } else if (e.canSlide && e.GetSliding()) {
        e.StopMovement();
        e.ResumeMovementInvoke();
        JumpEnemy();
    } else if (e.GetProtected()) {
        return;
    } else if (e.isKillable && e.isKillableByStomp) {
        JumpEnemy();
        e.DecreaseLife();
    } else {
        // An enemy that cannot be stomped hurts even the blinking hero.
        if (e.decreaseLifeWhenCollidedWithPlayer) e.DecreaseLife();
        DecreaseLife();
    }
}

void PlayerController::touchEnemySide(EnemyControllerBase& e) {
    if (e.canSlide && e.isPaused()) {
        // The stomp path gets this sound from JumpEnemy, which a side kick does not call.
        if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayEnemyStompSound();
        kickShell(e);
        return;
    }
    // Tested after the kick, so a protected hero can still set a shell sliding.
    if (isProtected) return;
    if (e.decreaseLifeWhenCollidedWithPlayer) loseEnemyLifeOnContact(e);
    DecreaseLife();
}

// Away from the hero; a hero exactly above sends it to the left.
void PlayerController::kickShell(EnemyControllerBase& e) {
    e.Slide(transform().position().x >= e.transform().position().x);
}

void PlayerController::loseEnemyLifeOnContact(EnemyControllerBase& e) {
    if (e.DestroyImmediatelyAfterDie)
        e.DisableEnemy();
    else
        e.DecreaseLife();
}
