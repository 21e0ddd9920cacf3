#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "player/ArraySprite2D.hpp"

#include <memory>
#include <string>

class AudioClip;
class BoxCollider2D;
class Collider2D;
class EnemyControllerBase;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;

/// The hero: his power level, facing, walking, jumping, swimming, protection and level time, and every
/// rule that moves him. Registers itself in the game state when created; every other part of the level
/// reaches him there. The code is split by concern over PlayerController*.cpp.
class PlayerController : public Behaviour {
public:
    /// Name carried by the tweens of the blink and star protections, so that the end of the star
    /// stops those and leaves the hero's scripted moves running.
    static constexpr const char* ProtectionTween = "Protection";
    /// Name carried by the tweens of the pipe moves (down into a pipe, up out of one).
    static constexpr const char* PipeMoveTween = "PipeMove";
    /// Name carried by the tween of the balloon ride up to the clouds.
    static constexpr const char* BaloonRideTween = "BaloonRide";
    /// Name carried by the tweens of the finish (the slide down the pole, the walk, the fade-out).
    static constexpr const char* FinishTween = "Finish";
    /// Star protection lasts as long as the star track; without the track's clip it lasts this long
    /// (seconds), the length of our star track.
    static constexpr float StarTrackFallbackLength = 10;

    PlayerController();

    FrameSet idleFrames;
    FrameSet jumpFrames;
    FrameSet squatFrames;
    FrameSet shotFrames;
    FrameSet dieFrames;
    FrameSet walkFrames;
    FrameSet swimFrames;
    float animationSpeedSlow = 0.15f;
    float animationSpeedFast = 0.05f;
    float moveVelocitySlow = 11;
    float moveVelocityFast = 18;
    float moveVelocitySwimSlow = 5;
    float moveVelocitySwimFast = 8;
    float growAnimationDelay = 0.06f;
    std::string BulletPrefab;
    std::string cameraColliderPrefab;
    std::string bubble;
    GameObject* spriteObject = nullptr;
    std::shared_ptr<const AudioClip> DiamondClip;
    bool canShotNow = true;
    GameObject* cameraCollider = nullptr;
    GameObject* backgroundObject = nullptr;
    GameObject* flagObject = nullptr;
    bool exitedBonus = false;
    float jumpDistance = 20;
    float jumpDistanceSwim = 17;
    float animationSpeed = 0;
    float moveVelocity = 0;
    int playerColor = 0;
    bool canShot = false;
    bool isDead = false;
    int lifes = 1;
    Rigidbody2D* rigid = nullptr;
    SpriteRenderer* render = nullptr;
    BoxCollider2D* coll = nullptr;
    bool canIncreaseJump = false;
    Vec3 smallScale{0.9f, 0.55f, 1};
    Vec3 bigScale{0.9f, 0.9f, 1};
    Vec3 smallSpriteScale{0.8f, 1, 1};
    Vec3 bigSpriteScale{1, 1, 1};
    int currentFrame = 0;
    float jumpStart = 0;
    int feetContact = 0;
    bool walkActivated = false;
    bool growingUp = false;
    bool isProtected = false;
    bool isProtectedByStar = false;
    const FrameSet* currentFrameArray = nullptr;
    int currentFrameIndex = 0;
    bool collidesWithTrap = false;
    bool collidesWithBonusEnter = false;
    bool collidesWithBonusExit = false;
    float bonusEnterXPos = 0;
    bool isEnteringBonus = false;
    bool levelFinished = false;
    bool isSwimming = false;
    bool swimAnimationinished = true;
    bool walkRight = false;
    GameObject* ScoreText = nullptr;
    int time = 0;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // Movement (PlayerControllerMovement.cpp)
    void StartWalk(bool GoLeft);
    void CancelWalk();
    void RunFast();
    void CancelRunFast();
    void ChangeVelocity();
    void Jump();
    void IncreaseJump();
    void cancelCanIncreaseJump();
    void JumpEnemy();
    void Squat();
    void Flip(bool GoLeft);
    bool isFlipped() const;

    // Frames and the walk and swim cycles (PlayerControllerFrames.cpp)
    void WalkAnimation();
    void CancelWalkAnimation();
    void CancelMoveInvoke();
    void ResumeWalkAnimation();
    Routine SwimAnimation();
    void setRendererSprite(const FrameSet& set, int index);
    void SetJumpFrame();
    void SetIdleFrame();
    void SetSquatFrame();

    // Ground contact (PlayerControllerFeet.cpp)
    void IncreaseFeetContact();
    void DecreaseFeetContact();
    void TriggerEnter2DPlayerFeet(Collider2D& other);
    void TriggerStay2DPlayerFeet(Collider2D& other);
    void TriggerExit2DPlayerFeet(Collider2D& other);

    // Body contacts (PlayerControllerContacts.cpp)
    void TriggerEnter2D(Collider2D& other);
    void TriggerExit2D(Collider2D& other);

    // Level finish (PlayerControllerFinish.cpp)
    /// Points for touching the pole at `height` (the hero's y − the flag's y + 7).
    static int flagBonusForHeight(float height);
    void LevelFinish(float x);
    void MoveToCastle(float x);
    void FinishCastle();
    void LevelFinished(bool gameComplete);
    Routine CountDownCoins(bool newHighScore, int highScore);
    WaitRealSeconds WaitForRealSeconds(float seconds) const;
    void UpdateScoreTextAlpha(float val);

    // Queries
    float GetXVelocity() const;
    float GetYVelocity() const;
    bool isFalling() const;
    bool isOverOtherObject(const GameObject* other) const;
    float rendererHeight() const;
    bool isWalkActivated() const { return walkActivated; }
    bool GetDead() const { return isDead; }
    int GetLifesCount() const { return lifes; }
    bool isLevelFinished() const { return levelFinished; }

    /// A moving platform he jumped from hands him its horizontal speed `vx`: he keeps it through the
    /// air until he lands or walks, so that a standing jump comes down on the platform again.
    void keepTakeOffSpeed(float vx) { takeOffSpeed = vx; }

    // Power, protection and death (PlayerControllerPower.cpp, PlayerControllerProtection.cpp)
    void IncreaseLife();
    void IncreaseLifeTo(int life);
    void DecreaseLife();
    Routine GrowAnimation(bool growUp, bool shotState);
    void ChangeFrames(bool normalState);
    void StartProtectedAnimation(int i);
    void StartProtectedByStar(int i);
    void DisableProtectedByStar();
    Routine Die(bool addForce);

    // Bonus areas (PlayerControllerBonus.cpp)
    void MoveToBonus();
    void ExitBonus();
    void ExitBonusFinish();
    void ExitBonusBase(float x, float y);
    void MoveToClouds();

    // Level timer (PlayerControllerTimer.cpp)
    void startTimer();
    void StopTimer();
    void CountDown();

    // Keyboard and shots (PlayerControllerControls.cpp)
    void Shot();
    void resumeAfterShot();
    void setCanShot(bool canShot);

private:
    /// A hit under the "keep power" assist: fiery becomes big, big stays big; he blinks protected.
    void keepPowerAfterHit();
    /// Keeps this run's time from the banner to the flag when it is the level's fastest, and shows it.
    void saveBestTime();
    /// Game time the flag was touched at; -1 before.
    double flagTouchedAt = -1;
    void registerCallables();
    void restoreStartState();
    void applyPowerState();
    void restoreCheckpoint();
    void createCameraCollider();
    void ratchetLeftEdge();
    void applyFallRules();
    void applyTakeOffSpeed();
    void pollKeyboard();
    void setVelocityX(float vx);
    void setVelocityY(float vy);
    void applyBigScales();
    void applySmallScales();
    void applyGrowStepLook(bool growUp, bool shotState, int step);
    void finishGrowAnimation(bool growUp, Vec2 savedVelocity);
    void showScreenAfterDeath();
    void setHeroColor(Color color);
    void startStarTrack();
    void releaseBubble();
    void goDownPipe();
    void startPipeMove();
    void endPipeMove();
    void stopBonusMove();
    void drawInPipe(bool inPipe);
    void setMapBounds(float min, float max);
    void rideBaloon(GameObject& baloon);
    void touchEnemy(EnemyControllerBase& e);
    void touchEnemyWithStar(EnemyControllerBase& e);
    void stompEnemy(EnemyControllerBase& e);
    void touchEnemySide(EnemyControllerBase& e);
    void kickShell(EnemyControllerBase& e);
    void loseEnemyLifeOnContact(EnemyControllerBase& e);
    void collectCoin(GameObject& coin);
    void reachCheckpoint(GameObject& checkpoint);
    void touchFinishFlag(GameObject& flag);
    void showFlagBonus(int bonus);
    void showHighScoreLine(bool newHighScore, int highScore);
    bool isOnGround() const { return feetContact >= 1; }

    /// Whether he was falling as the physics step began: landing on an enemy's solid box stops him
    /// in the very step whose contact reports then tell of the stomp.
    bool fallingIntoStep = false;
    /// The horizontal speed of the platform he jumped from, kept while airborne; 0 for none.
    float takeOffSpeed = 0;
};
