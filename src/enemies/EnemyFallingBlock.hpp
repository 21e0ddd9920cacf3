#pragma once

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;

/// A block that hangs still until the hero comes near, then drops, and once it lands stays as solid
/// ground: tagged "Physics" on the default layer, without lives, no longer an enemy.
class EnemyFallingBlock : public Behaviour {
public:
    /// Horizontal distance to the hero, in units, at which it drops.
    float activateOnDistance = 4;
    /// The enemy's trigger child, removed on landing.
    GameObject* trigger = nullptr;
    /// The picture while it waits and falls.
    const Sprite* fallDownSprite = nullptr;
    /// The picture once it has landed: the template's own.
    const Sprite* feltDownSprite = nullptr;
    Rigidbody2D* rigid = nullptr;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;
    SpriteRenderer* render = nullptr;

    void start() override;
    void update() override;
    void onCollisionEnter(const Collision2D& collision) override;

private:
    void fall();
    void land();
};
