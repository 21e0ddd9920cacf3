#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/Templates.hpp"

namespace {
/// Where a shot starts, from the hero's feet; to the right whichever way he faces.
constexpr Vec2 SHOT_OFFSET{0.71f, 1.4f};
/// Seconds the shooting frame shows on land.
constexpr float SHOT_FRAME_TIME = 0.16f;
} // namespace

// Releases first, so that a key let go and another pressed in one frame end in the new action.
void PlayerController::pollKeyboard() {
    if (Input::getKeyUp(Key::Left)) CancelWalk();
    if (Input::getKeyUp(Key::Right)) CancelWalk();
    if (Input::getKeyUp(Key::Down)) CancelWalk();
    if (Input::getKeyUp(Key::Z)) {
        CancelRunFast();
        canShotNow = true;
    }
    if (Input::getKeyUp(Key::Space)) cancelCanIncreaseJump();
    if (growingUp) return;
    if (Input::getKeyDown(Key::Left)) StartWalk(true);
    if (Input::getKeyDown(Key::Right)) StartWalk(false);
    if (Input::getKeyDown(Key::Down)) Squat();
    if (Input::getKeyDown(Key::Space)) Jump();
    if (Input::getKeyDown(Key::Z)) {
        Shot();
        RunFast();
    }
}

void PlayerController::Shot() {
    if (!canShotNow || isEnteringBonus || growingUp || !canShot || isDead) return;
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayShotSound();
    canShotNow = false;
    const Vec3 at = transform().position();
    Templates::instantiate(BulletPrefab, {at.x + SHOT_OFFSET.x, at.y + SHOT_OFFSET.y, 0});
    if (isSwimming) return;
    CancelWalkAnimation();
    setRendererSprite(shotFrames, 0);
    invoke("resumeAfterShot", SHOT_FRAME_TIME);
}

void PlayerController::resumeAfterShot() {
    if (!isOnGround()) {
        SetJumpFrame();
        return;
    }
    if (walkActivated)
        ResumeWalkAnimation();
    else if (!isDead)
        setRendererSprite(idleFrames, 0);
}

void PlayerController::setCanShot(bool canShot_) {
    canShot = canShot_;
}
