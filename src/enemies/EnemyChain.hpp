#pragma once

#include "platform/core/Behaviour.hpp"

class EnemyControllerBase;
class Transform;

/// A fire chain: an arm of fire balls that turns about its pivot, at a speed and in a direction drawn at
/// start unless `StaticSpeed`, once the enemy has come into view. The pivot block, a child named
/// "ChainPivot", stays upright.
class EnemyChain : public Behaviour {
public:
    /// Degrees per second.
    float rotateAngle = 1;
    bool StaticSpeed = false;
    /// +1 turns clockwise, −1 counter-clockwise.
    int direction = 1;
    EnemyControllerBase* baseScript = nullptr;

    void start() override;
    void update() override;

private:
    Transform* m_pivot = nullptr;
};
