/*
 * Chooses the sprite the hero shows and runs his walk and swim cycles. Every change goes through
 * setRendererSprite, which picks the variant for playerColor. The walk reschedules itself by
 * invoke, while the swim is a routine that starts itself anew as long as he is off the ground.
 */
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
int variantSize(const FrameSet& set) {
    return set.empty() ? 0 : static_cast<int>(set[0].array.size());
}
} // namespace

void PlayerController::setRendererSprite(const FrameSet& set, int index) {
    // Remembered by address and before the range checks, so that ChangeFrames can redraw the same
    // pose in another colour. The set must therefore outlive the call.
    currentFrameArray = &set;
    currentFrameIndex = index;
    if (!render || static_cast<std::size_t>(playerColor) >= set.size()) return;
    const auto& sprites = set[static_cast<std::size_t>(playerColor)].array;
    if (index < 0 || static_cast<std::size_t>(index) >= sprites.size()) return;
    render->setSprite(sprites[static_cast<std::size_t>(index)]);
}

void PlayerController::SetIdleFrame() {
    if (!isDead) setRendererSprite(idleFrames, 0);
}

void PlayerController::SetSquatFrame() {
    if (!isDead) setRendererSprite(squatFrames, 0);
}

void PlayerController::SetJumpFrame() {
    if (isDead) return;
    if (!isSwimming) {
        setRendererSprite(jumpFrames, 0);
        return;
    }
    // The flag is false while a cycle runs, which keeps two swim routines from drawing over each
    // other.
    if (swimAnimationinished) startRoutine(SwimAnimation());
}

void PlayerController::WalkAnimation() {
    if ((isDead || !walkActivated || feetContact < 1) && !levelFinished) return;
    const int n = variantSize(walkFrames);
    // A single frame would make the divisor below zero. With 4 frames the cycle shows 0, 1, 2 and
    // starts over.
    if (n < 2) return;
    // The cycle deliberately leaves out the last walk frame.
    currentFrame = (currentFrame + 1) % (n - 1);
    setRendererSprite(walkFrames, currentFrame);
    invoke("WalkAnimation", animationSpeed);
}

void PlayerController::CancelWalkAnimation() {
    cancelInvoke("WalkAnimation");
}

void PlayerController::CancelMoveInvoke() {
    cancelInvoke("WalkAnimation");
}

void PlayerController::ResumeWalkAnimation() {
    if (walkActivated)
        WalkAnimation();
    else
        setVelocityX(0);
}

Routine PlayerController::SwimAnimation() {
    const int n = variantSize(swimFrames);
    if (isDead || n == 0) co_return;
    swimAnimationinished = false;
    for (int i = 0; i < n; ++i) {
        // On the ground the loop keeps its timing but draws nothing, leaving the standing or
        // walking frame in place.
        if (feetContact == 0 && !isDead) setRendererSprite(swimFrames, i);
        co_await WaitSeconds{animationSpeedSlow};
    }
    swimAnimationinished = true;
    if (feetContact == 0 && !isDead) startRoutine(SwimAnimation());
}
