#pragma once

class GameObject;
class Input;

/// Steers the hero in the air as a player does: while he comes down, it works out where he will land
/// and, when no ground waits there but there is ground closer, holds back (left) instead of right.
class BotLanding {
public:
    /// Returns true while it steers the falling hero; the caller then leaves the keys alone.
    bool steer(Input& input, const GameObject& hero, bool standing);

private:
    bool m_braking = false;
};
