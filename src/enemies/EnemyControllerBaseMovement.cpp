/*
 * Moves an enemy by setting its body's velocity: walking, sliding, turning, stopping and resuming.
 * These states share `paused`, `isSliding` and the pending invokes, so a change of state resets
 * the ones it affects. A stopped body is kinematic and weightless, and `makeDynamic` has to run
 * before it can fall and collide again.
 */
#include "enemies/EnemyControllerBase.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

void EnemyControllerBase::BeginWalk() {
    started = true;
    cancelInvoke();
    StartWalk();
}

Vec2 EnemyControllerBase::GetVelocity(bool flip) const {
    float speed = isSliding ? slideVelocity : movementVelocity;
    bool turned = gameObject().transform().eulerAngles().y != 0;
    // Neither flipped nor turned gives -speed, to the left; either one alone reverses it, and both
    // together cancel out.
    float x = (flip != turned) ? speed : -speed;
    return {x, 0};
}

void EnemyControllerBase::StartWalk() {
    if (!isWalkable) return;
    Vec2 v = GetVelocity(false);
    if (rigid) rigid->setVelocity(v);
    // A speed of zero, as a frog at rest has, leaves `paused` as it was.
    if (v.x != 0) paused = false;
    WalkAnimation();
}

void EnemyControllerBase::Flip() {
    float speed = isSliding ? slideVelocity : movementVelocity;
    bool faceRight = !isFlipped();
    Flip(!faceRight);
    if (rigid) rigid->setVelocity({faceRight ? speed : -speed, rigid->velocity().y});
}

void EnemyControllerBase::Flip(bool GoLeft) {
    if (render) render->setFlipX(!GoLeft);
}

void EnemyControllerBase::makeDynamic() {
    if (rigid) {
        rigid->setIsKinematic(false);
        rigid->setGravityScale(1);
    }
    if (coll) coll->setIsTrigger(false);
}

void EnemyControllerBase::StopMovement() {
    stopTweens(gameObject());
    isSliding = false;
    paused = true;
    if (rigid) {
        rigid->setGravityScale(0);
        rigid->setVelocity({0, 0});
        rigid->setIsKinematic(true);
    }
    // This also drops a pending ResumeMovement, so a wake-up has to be scheduled after the stop.
    cancelInvoke();
}

void EnemyControllerBase::ResumeMovementInvoke() {
    invoke("ResumeMovement", increaseLifeTime);
}

void EnemyControllerBase::ResumeMovement() {
    paused = false;
    ++lifes;
    makeDynamic();
    StartWalk();
}

void EnemyControllerBase::Slide(bool left) {
    paused = false;
    cancelInvoke();
    makeDynamic();
    isSliding = true;
    Flip(left);
    if (rigid) rigid->setVelocity({left ? -slideVelocity : slideVelocity, 0});
}
