#pragma once

#include "platform/core/Math.hpp"

#include <unordered_map>
#include <vector>

class Collider2D;
class GameObject;
class Input;

/// What the bot sees of the hazards near the hero: every box of a live enemy or a trap, with the speed
/// at which that box has been moving and whether it can be stomped (then coming down on it is the way
/// past), and the moving platforms, which cut short a jump that rises into them. Turning hazards are
/// followed box by box, so a fire chain's arm reads as boxes moving along its circle.
class BotHazards {
public:
    /// The hero's moves the bot weighs.
    enum class Move { Run, Stand, Jump };

    /// Looks at the hazards again and, when running on would meet one, takes over: he jumps as soon as
    /// a jump clears it, stands while a moving one passes (or a still one is close) and backs off when
    /// one is coming at him; where a jump would meet one (or rise into a moving platform) he runs on
    /// without jumping, or waits short of a pit or wall until the way up is clear.
    /// Returns true while it steers; the caller then leaves the keys alone. Call once a frame of play.
    bool steer(Input& input, const GameObject& hero, bool standing);
    /// Whether `move`, started now from the box `hero` at horizontal speed `speed`, meets a hazard
    /// within `horizon` seconds.
    bool meets(Move move, const Rect& hero, float speed, float horizon) const;
    /// Whether the hero's box `hero`, `t` seconds from now, meets a hazard; `falling`: he comes down then,
    /// so that one that can be stomped is no harm when he is over it.
    bool hitsAt(const Rect& hero, float t, bool falling) const;

private:
    struct Seen {
        Rect box;
        Vec2 velocity;
        bool stompable = false;
        bool platform = false; ///< a moving platform: in the way of a rising jump only
    };
    void update(float deltaTime, Vec2 hero);
    /// After holding back too long, starts a short walk back; true while that begins.
    bool lostPatience(Input& input);
    /// What he does while a hazard holds him: jump it, stand or back off, or run on without jumping.
    void holdBack(Input& input, const Rect& box, bool runMeets, bool jumpClear);
    void seePlatforms(Vec2 hero);
    bool meetsAny(Move move, const Rect& hero, float speed, float horizon, bool movingOnly) const;
    /// Whether a pit or a wall comes up just ahead, where he would have to jump.
    static bool groundEndsAhead(const Rect& hero);
    static void run(Input& input);
    void jump(Input& input);

    std::vector<Seen> m_seen;
    std::unordered_map<const Collider2D*, Vec2> m_lastCentre;
    bool m_holding = false;
    int m_jumpFrames = 0;    ///< frames the jump key is still held
    int m_patience = 0;      ///< frames of holding back in a row
    int m_retreatFrames = 0; ///< frames still to walk back
};
