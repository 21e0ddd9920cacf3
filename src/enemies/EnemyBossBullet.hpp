#pragma once

#include "platform/core/Behaviour.hpp"

class Rigidbody2D;

/// A boss's projectile: flies off towards the side the hero is on and is removed once it has left the
/// view range, or once no boss is alive.
class EnemyBossBullet : public Behaviour {
public:
    /// Units per second towards the hero's side.
    float speed = 7;
    /// Units per second upward at the start (a lob, when gravity acts on it).
    float lift = 0;

    void start() override;
    void update() override;

private:
    static bool aBossLives();

    Rigidbody2D* m_rigid = nullptr;
};
