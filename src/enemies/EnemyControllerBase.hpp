#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Routine.hpp"

#include <string>
#include <vector>

class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;

/// The common enemy behaviour: every object tagged "Enemy" carries one, with its kind's tuning. It
/// wakes the enemy near the view, walks and turns it, swaps its pictures, shoots, rests and slides
/// shells, takes lives, blinks while protected, and plays one of the dying displays.
/// Facing is the sprite's horizontal flip: not flipped faces left, flipped faces right.
class EnemyControllerBase : public Behaviour {
public:
    float movementVelocity = 3.5f;
    float animationSpeed = 0.05f;
    float waitSecondsToAnimateDie = 1.0f;
    float dieFadeOutDuration = 1.0f;
    float adjustYPos = 0;
    float movemeneDelay = 0;
    int lifes = 1;
    bool collidesWithOtherEnemies = true;
    bool animateWhenDecreaseLife = false;
    bool decreaseLifeWhenCollidedWithPlayer = false;
    bool dontDestroyWhenDie = false;
    bool isKillable = true;
    bool isKillableByStomp = true;
    bool isKillableByBullet = true;
    bool isKillableWhenPlayerProtectedByStar = true;
    bool startWalkAfterCreate = true;
    bool isBoss = false;
    bool firstBulletKill = true;
    bool flipAfterDieByBullet = true;
    bool DestroyImmediatelyAfterDie = false;
    bool canSlide = false;
    int pauseEnemyWhenLifesCount = 0;
    bool isKinematic = false;
    bool canShot = false;
    int shotCount = 1;
    int shotOnFrame = -1;
    bool fallDownAfterDie = false;
    int shotEveryLoopCount = -1;
    Vec2 spawnBulletAtPosition{0, 0};
    std::vector<const Sprite*> walkSprites;
    std::vector<const Sprite*> dieSprites;
    std::vector<const Sprite*> ShotSprites;
    /// Name of the projectile's template; "" for none.
    std::string BulletPrefab;
    bool isWalkable = false;
    int walkLoopsCount = 0;
    bool started = false;
    float slideVelocity = 19.0f;
    float increaseLifeTime = 5.0f;
    Rigidbody2D* rigid = nullptr;
    SpriteRenderer* render = nullptr;
    BoxCollider2D* coll = nullptr;
    int currentFrame = 0;
    bool isSliding = false;
    bool paused = false;
    bool isProtected = false;
    int shotCountDone = 0;

    EnemyControllerBase();

    void start() override;
    void fixedUpdate() override;

    bool isDead() const { return lifes < 1; }
    bool isPaused() const { return paused; }
    void setPaused(bool pause) { paused = pause; }
    bool GetProtected() const { return isProtected; }
    bool GetSliding() const { return isSliding; }
    /// True when the enemy faces right.
    bool isFlipped() const;
    bool Started() const { return started; }
    /// The walking (or sliding) velocity, heading right when `flip` is set on an unturned object.
    Vec2 GetVelocity(bool flip) const;

    /// Loses one life: dies at none, rests as a shell at `pauseEnemyWhenLifesCount`, else may blink.
    void DecreaseLife();
    /// Knock-off kill: thrown up upside down and out of the level (or the kind's other dying path).
    void DieFlipVertical();
    /// Removes the enemy at once: deactivates and destroys its object.
    void DisableEnemy();
    /// Freezes the enemy in place (kinematic, no gravity) and cancels its pending callbacks.
    void StopMovement();
    /// Schedules `ResumeMovement` after `increaseLifeTime` seconds.
    void ResumeMovementInvoke();
    /// Sends a shell sliding at `slideVelocity`, to the left when `left`.
    void Slide(bool left);
    /// Turns around and reverses the horizontal velocity.
    void Flip();
    /// Faces left when `GoLeft`, else right; the velocity is kept.
    void Flip(bool GoLeft);

    void WalkAnimation();
    void ShotAnimation();
    void InstatiateBullet();
    /// Step `i` (0 to 8) of the blink after a life loss.
    void DecreaseLifeAnimation(int i);

    /// Contact handling, called by the enemy's `EnemyTriggerController`.
    void TriggerEnter2D(Collider2D& other);
    void TriggerStay2D(Collider2D& other);

private:
    void registerCallables();
    void BeginWalk();
    void StartWalk();
    void ResumeMovement();
    void makeDynamic();
    bool inViewRange() const;
    void turnAtWall();
    void showSprite(const Sprite* sprite);
    void showDieSprite();

    void enterSliding(Collider2D& other);
    void enterWalking(Collider2D& other);
    void staySliding(Collider2D& other);
    void stayBullet(Collider2D& other);

    void Die();
    void DieAnimation(bool fade);
    void awardKillScore();
    Routine dieFrames();
    Routine fadeOut();
};
