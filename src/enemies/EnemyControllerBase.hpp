#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <string>
#include <vector>

class BoxCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;

/// The common enemy behaviour: every object tagged "Enemy" carries one, with its kind's tuning.
/// For now it carries only its fields (the level loader reads `adjustYPos`); its behaviour comes later.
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
};
