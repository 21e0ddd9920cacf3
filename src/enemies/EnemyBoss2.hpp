#pragma once

#include "platform/core/Behaviour.hpp"

#include <memory>
#include <vector>

class AudioClip;
class AudioSource;
class EnemyControllerBase;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;

/// The jumping boss: once awake it crouches every 4.5 s (the first time after 1.5 s), leaps half a
/// second later in its facing direction, and walks as a walker between leaps. Its feet trigger
/// (`EnemyBossTrigger`) reports the landing.
class EnemyBoss2 : public Behaviour {
public:
    /// Take-off velocity, sideways in the facing direction and up, in units per second.
    float xVel = 10;
    float yVel = 10;
    /// The first is the crouch, the second (if any) the leap.
    std::vector<const Sprite*> jumpSprites;
    Rigidbody2D* rigid = nullptr;
    SpriteRenderer* render = nullptr;
    /// The jump rhythm has been started.
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    std::shared_ptr<const AudioClip> jumpClip;
    std::shared_ptr<const AudioClip> fightClip;
    std::shared_ptr<const AudioClip> groundClip;

    EnemyBoss2();

    void start() override;
    void update() override;
    /// The crouch: stops the walk and freezes the boss for half a second.
    void Jump();
    /// The take-off.
    void AddVelocity();
    /// The feet trigger met `other`; ground ends a leap.
    void TriggerEnter2D(Collider2D& other);

private:
    void playClip(const std::shared_ptr<const AudioClip>& clip);
    void showSprite(std::size_t index);
    AudioSource* sound();
};
