#pragma once

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;

/// Sinks slowly and leaps up at the hero in bursts, never twice without sinking a little between;
/// it holds still while the hero has left the bonus area.
class EnemyOctopus : public Behaviour {
public:
    /// Shown while sinking.
    const Sprite* spr1 = nullptr;
    /// Shown while leaping.
    const Sprite* spr2 = nullptr;
    EnemyControllerBase* baseScript = nullptr;
    Rigidbody2D* rigid = nullptr;
    bool started = false;
    SpriteRenderer* render = nullptr;
    bool canJump = true;
    /// Its y when the last sink began.
    float posFall = 0;
    GameObject* player = nullptr;

    void start() override;
    void update() override;

private:
    void sink();
    bool wantsToJump(float heroY) const;
    void jump(float heroX);
};
