/*
 * Turns the player's actions into speed, facing and animation. Walking and running keep their
 * state in walkActivated, moveVelocity and animationSpeed, which other parts of the class read. A
 * jump sets the take-off speed once, then IncreaseJump renews it on a timer while the key is held.
 * Most actions are refused while the hero is dead, growing or entering a bonus.
 */
#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/core/Templates.hpp"

#include <cmath>

namespace {
/// Seconds between the checks that keep a held jump rising.
constexpr float JUMP_EXTENSION_PERIOD = 0.01f;
/// A held jump rises at take-off speed until this far above the take-off height.
constexpr float JUMP_EXTENSION_HEIGHT = 5.1f;
/// Below this upward speed (a head contact) the jump is no longer extended.
constexpr float JUMP_EXTENSION_MIN_SPEED = 3;
/// Where a swim stroke's bubble appears, from the hero's feet, towards his facing.
constexpr Vec2 BUBBLE_OFFSET{1, 1.4f};

// Zero counts as negative here, so callers test for a speed of 0 first; otherwise a standing hero
// would be sent left.
float sign(float v) {
    return v > 0 ? 1.0f : -1.0f;
}

GameMusicManager* music() {
    return GameManager::Instance().MusicManager;
}
} // namespace

void PlayerController::StartWalk(bool GoLeft) {
    if (isEnteringBonus || isDead || growingUp) return;
    if (walkActivated) {
        const float vx = GetXVelocity();
        // A hero already walking reacts only to a change of direction: at speed 3 a call with
        // GoLeft true turns him, and one with GoLeft false returns.
        const bool turning = (vx > 0 && GoLeft) || (vx < 0 && !GoLeft);
        if (!turning) return;
    }
    walkActivated = true;
    CancelWalkAnimation();
    walkRight = !GoLeft;
    Flip(GoLeft);
    // In the air the jump frame stays; landing starts the walk cycle, since walkActivated is
    // already set.
    if (feetContact > 0) WalkAnimation();
}

void PlayerController::CancelWalk() {
    // A key released during the finish sequence must not stop the walk to the castle.
    if (levelFinished) return;
    walkActivated = false;
    CancelWalkAnimation();
    if (isDead) return;
    setVelocityX(0);
    if (isOnGround() && !growingUp && !isEnteringBonus) setRendererSprite(idleFrames, 0);
}

void PlayerController::RunFast() {
    if (isSwimming || growingUp) return;
    animationSpeed = animationSpeedFast;
    moveVelocity = moveVelocityFast;
    const float vx = GetXVelocity();
    if (vx != 0) setVelocityX(sign(vx) * moveVelocityFast);
}

void PlayerController::CancelRunFast() {
    if (growingUp) return;
    animationSpeed = animationSpeedSlow;
    moveVelocity = moveVelocitySlow;
    const float vx = GetXVelocity();
    if (!isDead && vx != 0) setVelocityX(sign(vx) * moveVelocitySlow);
}

void PlayerController::ChangeVelocity() {
    const float vx = GetXVelocity();
    if (vx != 0) setVelocityX(sign(vx) * moveVelocity);
}

void PlayerController::Jump() {
    if (isEnteringBonus || isDead || growingUp) return;
    if (isSwimming) {
        if (music()) music()->PlayJumpWaterSound();
        setVelocityY(jumpDistanceSwim);
        releaseBubble();
        return;
    }
    if (!isOnGround()) return;
    if (music()) music()->PlayJumpNormalSound();
    canIncreaseJump = true;
    CancelWalkAnimation();
    setRendererSprite(jumpFrames, 0);
    jumpStart = transform().position().y;
    setVelocityY(jumpDistance);
    // Clears a repeat left from an earlier jump, so that two do not run side by side.
    cancelInvoke("IncreaseJump");
    invokeRepeating("IncreaseJump", JUMP_EXTENSION_PERIOD, JUMP_EXTENSION_PERIOD);
}

void PlayerController::releaseBubble() {
    const Vec3 at = transform().position();
    const float side = isFlipped() ? -BUBBLE_OFFSET.x : BUBBLE_OFFSET.x;
    Templates::instantiate(bubble, {at.x + side, at.y + BUBBLE_OFFSET.y, 0});
}

void PlayerController::IncreaseJump() {
    if (!canIncreaseJump || isSwimming) return;
    // A jump from y 2 is renewed until he reaches about 7.1; from there gravity slows him as
    // usual. The timer itself goes on until cancelCanIncreaseJump or the next Jump cancels it.
    if (transform().position().y - jumpStart >= JUMP_EXTENSION_HEIGHT) return;
    if (GetYVelocity() <= JUMP_EXTENSION_MIN_SPEED) return;
    setVelocityY(jumpDistance);
}

void PlayerController::cancelCanIncreaseJump() {
    cancelInvoke("IncreaseJump");
    canIncreaseJump = false;
}

void PlayerController::JumpEnemy() {
    if (growingUp) return;
    if (music()) music()->PlayEnemyStompSound();
    // The bounce off an enemy has a fixed strength: a repeat still running finds this false and
    // adds nothing.
    canIncreaseJump = false;
    CancelWalkAnimation();
    setRendererSprite(jumpFrames, 0);
    jumpStart = transform().position().y;
    setVelocityY(jumpDistance);
}

void PlayerController::Squat() {
    if (isEnteringBonus || isDead || growingUp) return;
    // Squatting needs a complete standstill, so a walking or falling hero cannot reach goDownPipe
    // either.
    if (GetXVelocity() != 0 || GetYVelocity() != 0) return;
    setRendererSprite(squatFrames, 0);
    goDownPipe();
}

void PlayerController::Flip(bool GoLeft) {
    // Facing is held in the rotation, because growing and shrinking overwrite the scale.
    transform().setEulerAngles({0, GoLeft ? 180.0f : 0.0f, 0});
}

bool PlayerController::isFlipped() const {
    // The margin of one degree absorbs rounding when the angle is read back.
    return std::fabs(transform().eulerAngles().y - 180) < 1;
}
