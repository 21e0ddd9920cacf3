#pragma once

#include "platform/input/Input.hpp"

class EnemyBoss6;
class GameObject;

/// The bot's way with the swooping boss, whose curve and timing are fixed: while it hovers at one end,
/// the hero walks to the spot on the far half of the curve where it will pass just over his head; when
/// it sets off, he jumps so that he comes down onto it as it passes that spot.
class AutoplayBossSwoop {
public:
    void steer(Input& input, const GameObject& hero, const GameObject& boss, const EnemyBoss6& swoop,
               bool standing);

private:
    void planSwoop(const GameObject& hero, const GameObject& boss, const EnemyBoss6& swoop);

    int m_frame = 0;
    float m_lastX = 0;
    bool m_swooping = false;
    float m_spotX = 0;    ///< where he waits for it
    float m_passTime = 0; ///< seconds from the start of the swoop to its passing the spot
    int m_jumpFrame = -1; ///< frame at which he jumps
    int m_releaseFrame = -1;
};
