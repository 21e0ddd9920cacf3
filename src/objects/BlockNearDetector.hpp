#pragma once

#include "platform/core/Behaviour.hpp"

class Collider2D;
class GameObject;

/// One of the two detectors beside a revealed hidden block. Each switches a turn marker on the top
/// edge of its side: a marker is on exactly when its own side has met nothing (or what it met is gone)
/// while the other side still has its neighbour, so walkers turn at the block's open edge only.
class BlockNearDetector : public Behaviour {
public:
    /// The turn marker ("EnemyObstacle") this detector switches.
    GameObject* enemyObstacle = nullptr;
    /// The partner detector on the other side of the block.
    GameObject* otherTrigger = nullptr;
    /// Set once a collider has entered.
    bool active = false;
    /// The object of the last collider that entered; only compared, never used once it may be gone.
    GameObject* other = nullptr;

    void update() override;
    void onTriggerEnter(Collider2D& collider) override;

private:
    /// True while `other` is still an object of this scene.
    bool otherExists() const;
};
