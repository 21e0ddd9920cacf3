/*
 * Sets the hero up when a level begins and governs his speed in each physics step. start()
 * publishes him in the game state, then restores either a checkpoint or a fresh start before the
 * body and the barrier at the left edge are prepared. fixedUpdate() runs the edge, fall-out and
 * trap checks first, then the fall rules, and writes the walking or take-off speed last, so that
 * drag and falling cannot override it. Flags such as `isDead`, `growingUp` and `walkActivated`,
 * shared with the other concerns, switch these steps on and off.
 */
#include "player/PlayerController.hpp"

#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"
#include "level/CameraFollowPlayer.hpp"
#include "level/GameBackground.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/physics/BoxCollider2D.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Templates.hpp"
#include "platform/core/Time.hpp"

#include <cmath>

namespace {
/// Below this height the hero has fallen out of the level.
constexpr float FALL_OUT_HEIGHT = -14;
/// Added to a falling body's downward speed in every physics step: falls are quicker than rises.
constexpr float EXTRA_FALL = 1.5f;
/// Linear drag while the hero is not falling.
constexpr float RISING_DRAG = 3;
} // namespace

PlayerController::PlayerController() {
    registerCallables();
}

void PlayerController::registerCallables() {
    // Delayed calls and tweens find these methods by text, as `onComplete("MoveToBonus")` does, so
    // a name changed here must change where it is used too.
    callable("IncreaseJump", [this] { IncreaseJump(); });
    callable("WalkAnimation", [this] { WalkAnimation(); });
    callable("resumeAfterShot", [this] { resumeAfterShot(); });
    callable("CountDown", [this] { CountDown(); });
    callable("StartProtectedAnimation",
             [this](const MessageArg& i) { StartProtectedAnimation(messageInt(i)); });
    callable("StartProtectedByStar", [this](const MessageArg& i) { StartProtectedByStar(messageInt(i)); });
    callable("MoveToBonus", [this] { MoveToBonus(); });
    callable("ExitBonus", [this] { ExitBonus(); });
    callable("ExitBonusFinish", [this] { ExitBonusFinish(); });
    callable("MoveToClouds", [this] { MoveToClouds(); });
    callable("MoveToCastle", [this](const MessageArg& x) { MoveToCastle(messageFloat(x)); });
    callable("FinishCastle", [this] { FinishCastle(); });
    callable("LevelFinished", [this](const MessageArg& complete) { LevelFinished(messageBool(complete)); });
    callable("UpdateScoreTextAlpha",
             [this](const MessageArg& val) { UpdateScoreTextAlpha(messageFloat(val)); });
    callable("DisableProtectedByStar", [this] { DisableProtectedByStar(); });
}

void PlayerController::start() {
    GameManager& game = GameManager::Instance();
    Camera* camera = Camera::main();
    if (camera)
        if (auto* follow = camera->gameObject().getComponent<CameraFollowPlayer>())
            follow->followedObject = &gameObject();
    // Must be set before the start state is restored, since applyPowerState() dereferences it.
    currentFrameArray = &idleFrames;
    time = StaticStrings::TimeForLevel;
    backgroundObject = camera ? &camera->gameObject() : nullptr;
    game.player = &gameObject();
    game.playerController = this;
    render = spriteObject ? spriteObject->getComponent<SpriteRenderer>() : nullptr;

    game.coins = SavedProgress().coins();
    if (game.gameMenusController) game.gameMenusController->UpdateCoinsText(game.coins, true);

    // Small is the starting point; a saved power level of 2 or more replaces it with the big
    // scales.
    applySmallScales();
    if (game.checkpointReached)
        restoreCheckpoint();
    else
        restoreStartState();

    rigid = gameObject().getComponent<Rigidbody2D>();
    coll = gameObject().getComponent<BoxCollider2D>();
    animationSpeed = animationSpeedSlow;
    moveVelocity = moveVelocitySlow;
    // Comes after the restore, because the barrier is placed at `mapBoundsMin`, which a checkpoint
    // may have moved.
    createCameraCollider();
}

void PlayerController::restoreStartState() {
    GameManager& game = GameManager::Instance();
    game.Reset();
    applyPowerState();
    if (game.gameMenusController) game.gameMenusController->UpdateScoreText(0, true);
}

void PlayerController::applyPowerState() {
    const int saved = SavedProgress().startPowerLevel(GameManager::Instance().CurrentLevel);
    // Level 1 or less leaves him small, 2 makes him big, and 3 also lets him shoot and switches to
    // colour variant 1.
    if (saved < 2) return;
    lifes = saved;
    applyBigScales();
    if (saved != 3) return;
    canShot = true;
    playerColor = 1;
    setRendererSprite(*currentFrameArray, currentFrameIndex);
}

void PlayerController::restoreCheckpoint() {
    GameManager& game = GameManager::Instance();
    const Vec3 at = transform().position();
    // The checkpoint gives only x and y; his own z is kept.
    transform().setPosition({game.checkpointPosition.x, game.checkpointPosition.y, at.z});
    game.mapBoundsMin = game.checkpointMinMapBounds;
    game.mapBoundsMax = game.checkpointMaxMapBounds;
    isSwimming = game.checkpointIsSwimming;
    exitedBonus = game.checkpointExitedBonus;
    if (backgroundObject)
        if (auto* background = backgroundObject->getComponent<GameBackground>())
            background->SetSprites(game.checkpointBackgroundSprites);
    if (game.gameMenusController) game.gameMenusController->UpdateScoreText(game.scoreCheckpoint, true);
}

void PlayerController::createCameraCollider() {
    cameraCollider =
        Templates::instantiate(cameraColliderPrefab, {GameManager::Instance().mapBoundsMin, 0, 0});
}

void PlayerController::update() {
    // A time scale of 0 means the game is paused, and keys pressed then must not move him.
    if (Time::timeScale() == 0 || isDead) return;
    pollKeyboard();
}

void PlayerController::fixedUpdate() {
    if (!rigid) return;
    if (!isDead) {
        ratchetLeftEdge();
        // A pipe move takes him 4 units down and may pass this height, so it does not count as
        // falling out.
        if (!isEnteringBonus && transform().position().y <= FALL_OUT_HEIGHT) startRoutine(Die(false));
        if (!growingUp) {
            if (collidesWithTrap && !isProtected) DecreaseLife();
            // A hero stopped by a wall gets his walking speed back at once.
            if (walkActivated && std::fabs(GetXVelocity()) < 1)
                setVelocityX(isFlipped() ? -moveVelocity : moveVelocity);
        }
    }
    applyFallRules();
    // Written again in every step because drag would wear it down. A kinematic body is left out,
    // since tweens move it in pipes and on the balloon.
    if (!isDead && walkActivated && rigid->bodyType() == BodyType::Dynamic)
        setVelocityX(walkRight ? moveVelocity : -moveVelocity);
    applyTakeOffSpeed();
    fallingIntoStep = isFalling();
}

// Set every step, like the walking speed: the drag of a rising hero would eat it otherwise.
void PlayerController::applyTakeOffSpeed() {
    // Cleared for good: once he has landed or walked, a later jump does not bring the platform's
    // speed back.
    if (isDead || walkActivated || isOnGround()) takeOffSpeed = 0;
    if (takeOffSpeed != 0 && rigid->bodyType() == BodyType::Dynamic) setVelocityX(takeOffSpeed);
}

void PlayerController::ratchetLeftEdge() {
    GameManager& game = GameManager::Instance();
    const float half = game.cameraWidth * 0.5f;
    const float x = transform().position().x;
    // The left bound only moves right. With a view 20 wide, x = 30 puts it at 20, and going back
    // to x = 25 would give 15, so it stays. Within half a view of the map's right end it stops
    // moving.
    if (x <= half || game.mapBoundsMin >= x - half || x >= game.mapBoundsMax - half) return;
    game.mapBoundsMin = x - half;
    if (cameraCollider) cameraCollider->transform().setPositionX(game.mapBoundsMin);
}

void PlayerController::applyFallRules() {
    const float vy = GetYVelocity();
    if (vy >= 0) {
        if (!growingUp && !levelFinished) rigid->setDrag(RISING_DRAG);
        return;
    }
    // Once he falls, holding the button can no longer lengthen the jump.
    canIncreaseJump = false;
    if (rigid->bodyType() == BodyType::Dynamic) rigid->setDrag(0);
    // A fall at -3 becomes -4.5. A living swimmer is spared this and sinks slowly, but a dead one
    // drops like anyone else.
    if (!isSwimming || isDead) setVelocityY(vy - EXTRA_FALL);
    // With ground under his feet, as on the way down a slope, he keeps his present frames.
    if (feetContact != 0 || isSwimming || !render) return;
    // The colour is checked against the set's size before indexing, as a set may hold fewer
    // variants. When the jump frame is already showing, the walk cycle is not cancelled again in
    // every step.
    const bool showsJumpFrame = static_cast<std::size_t>(playerColor) < jumpFrames.size() &&
                                !jumpFrames[playerColor].array.empty() &&
                                render->sprite() == jumpFrames[playerColor].array[0];
    if (showsJumpFrame) return;
    CancelWalkAnimation();
    SetJumpFrame();
}

void PlayerController::setVelocityX(float vx) {
    if (rigid) rigid->setVelocity({vx, rigid->velocity().y});
}

void PlayerController::setVelocityY(float vy) {
    if (rigid) rigid->setVelocity({rigid->velocity().x, vy});
}

float PlayerController::GetXVelocity() const {
    return rigid ? rigid->velocity().x : 0;
}

float PlayerController::GetYVelocity() const {
    return rigid ? rigid->velocity().y : 0;
}

bool PlayerController::isFalling() const {
    return GetYVelocity() < 0;
}

bool PlayerController::isOverOtherObject(const GameObject* other) const {
    const auto* own = gameObject().getComponent<BoxCollider2D>();
    const auto* others = other ? other->getComponent<BoxCollider2D>() : nullptr;
    if (!own || !others) return false;
    // Compares the straight distance between centres with half of both widths, so height counts as
    // well. Widths 1 and 2 reach 1.5: an offset of 1 across and 1 up is about 1.41 and passes, 1.2
    // each way is about 1.70 and fails.
    const float reach = own->size().x * 0.5f + others->size().x * 0.5f;
    return distance(transform().position().xy(), other->transform().position().xy()) < reach;
}

float PlayerController::rendererHeight() const {
    // Gives half the drawn height, the distance from the middle of the bounds to their top or
    // bottom, and 0 without a renderer.
    return render ? render->bounds().height * 0.5f : 0;
}
