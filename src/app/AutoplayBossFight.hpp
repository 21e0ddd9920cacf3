#pragma once

#include "app/AutoplayBossSwoop.hpp"

#include "platform/input/Input.hpp"

class GameObject;

/// The bot's part for boss halls, through the same keys a player presses: while a live boss is near,
/// the hero stops running, waits for the boss facing it, shoots when he can, jumps when the boss or
/// one of its projectiles comes close, and steers his fall onto the boss's head. The swooping boss has
/// its own piece, `AutoplayBossSwoop`.
class AutoplayBossFight {
public:
    /// Steers the hero while a live boss is near and returns true; returns false (after giving the
    /// run keys back once a fight is over) when there is none, and the run-right rules steer.
    bool steer(Input& input, const GameObject& hero, bool standing);

private:
    bool dodgeLanding(Input& input, const GameObject& hero, const GameObject& boss, bool starting);
    void jumpOrWait(Input& input, const GameObject& hero, const GameObject& boss, bool standing);
    void fall(Input& input, const GameObject& hero, const GameObject& boss);
    void shoot(Input& input);
    static void face(Input& input, const GameObject& hero, float towards);

    AutoplayBossSwoop m_swoop;
    bool m_fighting = false;
    int m_frame = 0;
    int m_jumpFrame = -1000;
    float m_bossRestY = 0; ///< the boss's height when it last stood on the ground
};
