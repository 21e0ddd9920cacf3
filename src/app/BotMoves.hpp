#pragma once

#include "config/Enums.hpp"

#include "platform/core/Math.hpp"
#include "platform/input/Input.hpp"

class GameObject;

/// The moves the bot's parts share, through the keys a player presses: walking towards a spot, a held
/// jump, and striking a bonus block from below.
class BotMoves {
public:
    /// Once a frame: lets the jump key go once the jump has been held long enough.
    void tick(Input& input);
    /// A held (high) jump, unless one is still held.
    void jump(Input& input);
    /// Walks towards `towards` (a signed distance), without running; 0 lets both keys go.
    static void walk(Input& input, float towards);
    /// Goes under the nearest bonus block ahead that still holds `type`, within a jump's reach, and
    /// jumps into it; false when there is none.
    bool strikeBlock(Input& input, const GameObject& hero, bool standing, Enums::BonusType type);
    /// Walks under `block` and, standing there, jumps into it.
    void strike(Input& input, const GameObject& hero, const GameObject& block, bool standing);
    /// A bonus block that still holds `type`, from `behind` tiles behind `from` to `ahead` tiles ahead.
    static const GameObject* blockHolding(Enums::BonusType type, Vec3 from, float behind, float ahead);
    /// The nearest object tagged `tag` within `range` tiles (across) of `from`, or nullptr.
    static const GameObject* nearest(const char* tag, Vec3 from, float range);

private:
    int m_frame = 0;
    int m_jumpFrame = -1000;
};
