#include "player/PlayerController.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "config/GameOptions.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
/// Steps of the grow and shrink animation; each lasts `growAnimationDelay`.
constexpr int GROW_STEPS = 5;

GameMusicManager* music() {
    return GameManager::Instance().MusicManager;
}
} // namespace

void PlayerController::IncreaseLife() {
    // At 3 the level stays where it is, but the branch below still plays the animation again.
    if (lifes <= 2) ++lifes;
    if (lifes == 3) {
        canShot = true;
        startRoutine(GrowAnimation(true, true));
    } else if (lifes == 2) {
        startRoutine(GrowAnimation(true, false));
    }
}

// Sets the level outright, without a limit; a life of 1 changes the number and plays nothing.
void PlayerController::IncreaseLifeTo(int life) {
    lifes = life;
    if (life == 3) {
        canShot = true;
        startRoutine(GrowAnimation(true, true));
    } else if (life == 2) {
        startRoutine(GrowAnimation(true, false));
    }
}

void PlayerController::DecreaseLife() {
    if (lifes < 2) {
        startRoutine(Die(true));
        return;
    }
    if (music()) music()->PlayPlayerDecreaseSound();
    if (GameOptions().keepPowerAfterHit()) {
        keepPowerAfterHit();
        return;
    }
    lifes = 1;
    startRoutine(GrowAnimation(false, false));
    canShot = false;
    playerColor = 0;
    if (currentFrameArray) setRendererSprite(*currentFrameArray, currentFrameIndex);
}

void PlayerController::keepPowerAfterHit() {
    // The assist takes the fire only: a fiery hero is big again, a big one stays big, and he blinks
    // protected as after a shrink.
    if (lifes == 3) {
        lifes = 2;
        canShot = false;
        ChangeFrames(true);
    }
    isProtected = true;
    StartProtectedAnimation(0);
}

Routine PlayerController::GrowAnimation(bool growUp, bool shotState) {
    CancelWalkAnimation();
    growingUp = true;
    isProtected = true;
    if (growUp) {
        if (music()) music()->PlayPlayerGrowupSound();
    } else {
        ChangeFrames(true);
        StartProtectedAnimation(0);
    }
    const Vec2 savedVelocity = rigid ? rigid->velocity() : Vec2{};
    // The hero hangs where he is while he changes.
    if (rigid) {
        rigid->setBodyType(BodyType::Kinematic);
        rigid->setVelocity({0, 0});
    }
    // The steps for the shot state swap only colours, so the size has to be set beforehand for a
    // hero who jumps from small to level 3.
    if (shotState) applyBigScales();
    for (int i = 0; i < GROW_STEPS; ++i) {
        applyGrowStepLook(growUp, shotState, i);
        co_await WaitSeconds{growAnimationDelay};
    }
    finishGrowAnimation(growUp, savedVelocity);
}

void PlayerController::applyGrowStepLook(bool growUp, bool shotState, int step) {
    const bool even = step % 2 == 0;
    if (growUp && shotState) {
        ChangeFrames(!even);
    } else if (growUp == even) {
        // Growing shows big on steps 0, 2 and 4; shrinking shows small on those. An odd GROW_STEPS
        // therefore ends on the new look, and an even one would end on the old.
        applyBigScales();
    } else {
        applySmallScales();
    }
}

void PlayerController::finishGrowAnimation(bool growUp, Vec2 savedVelocity) {
    if (rigid) {
        rigid->setBodyType(BodyType::Dynamic);
        rigid->setVelocity(savedVelocity);
    }
    // Only growing ends the protection here; after a shrink it is left on.
    if (growUp) isProtected = false;
    const bool posedFrame = currentFrameArray == &squatFrames || currentFrameArray == &shotFrames ||
                            currentFrameArray == &dieFrames;
    if (posedFrame || (isOnGround() && !walkActivated)) setRendererSprite(idleFrames, 0);
    growingUp = false;
    // If the walk key was released during the animation, this cancels the sideways speed just
    // restored, which would otherwise carry him on.
    ResumeWalkAnimation();
}

void PlayerController::ChangeFrames(bool normalState) {
    playerColor = normalState ? 0 : 1;
    if (currentFrameArray) setRendererSprite(*currentFrameArray, currentFrameIndex);
}

void PlayerController::applyBigScales() {
    transform().setLocalScale(bigScale);
    if (spriteObject) spriteObject->transform().setLocalScale(bigSpriteScale);
}

void PlayerController::applySmallScales() {
    transform().setLocalScale(smallScale);
    if (spriteObject) spriteObject->transform().setLocalScale(smallSpriteScale);
}
