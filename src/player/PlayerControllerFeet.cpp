/*
 * Tracks whether the hero stands on ground by counting the ground colliders his feet touch.
 * Entering raises feetContact and leaving lowers it; only the changes from and to zero count as
 * landing and take-off. Swimming speed follows the same contacts.
 */
#include "player/PlayerController.hpp"

#include "platform/physics/Collider2D.hpp"

namespace {
/// Upward speed of the small hop when the hero runs off an edge.
constexpr float RUN_OFF_HOP = 3.8f;

bool isGround(const Collider2D& other) {
    return other.compareTag("Physics");
}
} // namespace

void PlayerController::TriggerEnter2DPlayerFeet(Collider2D& other) {
    if (!isGround(other) || levelFinished || isDead) return;
    const bool landing = feetContact == 0;
    // Must come before WalkAnimation, which refuses to run while feetContact is below 1.
    IncreaseFeetContact();
    if (landing) {
        if (!walkActivated) {
            setVelocityX(0);
            setRendererSprite(idleFrames, 0);
        } else {
            WalkAnimation();
        }
    }
    if (isSwimming) {
        moveVelocity = moveVelocitySwimSlow;
        ChangeVelocity();
    }
}

void PlayerController::TriggerStay2DPlayerFeet(Collider2D& other) {
    // A landing whose entry was missed.
    if (isGround(other) && !isDead && !isEnteringBonus && feetContact == 0) feetContact = 1;
}

void PlayerController::TriggerExit2DPlayerFeet(Collider2D& other) {
    if (!isGround(other) || isDead || isEnteringBonus) return;
    DecreaseFeetContact();
    if (!isSwimming) return;
    moveVelocity = moveVelocitySwimFast;
    ChangeVelocity();
}

void PlayerController::IncreaseFeetContact() {
    ++feetContact;
}

void PlayerController::DecreaseFeetContact() {
    // Crossing from one block to the next may count 1, 2, 1, which never reaches zero, so the walk
    // goes on undisturbed.
    if (feetContact > 0) --feetContact;
    if (feetContact != 0) return;
    CancelWalkAnimation();
    SetJumpFrame();
    // The upward speed test leaves out a jump, whose take-off speed would otherwise be replaced by
    // the hop.
    if (moveVelocity == moveVelocityFast && GetYVelocity() <= 0) setVelocityY(RUN_OFF_HOP);
}
