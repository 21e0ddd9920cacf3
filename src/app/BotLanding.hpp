#pragma once

#include "templates/GameLayers.hpp"

#include "platform/physics/Physics2D.hpp"

class BotHazards;
class GameObject;
class Input;
struct Rect;
struct Vec2;

/// Steers the hero in the air as a player does: while he comes down, it works out his flight
/// and, when running on (right) would not bring him down on ground clear of the hazards, holds back
/// (left) as long as it takes to come down on safe ground behind.
class BotLanding {
public:
    /// The physics layers a hero stands on or runs into: all but his own, his shots', the enemies' and
    /// the pick-ups'.
    static constexpr unsigned GROUND_MASK =
        Physics2D::ALL_LAYERS & ~(1u << GameLayer::Player | 1u << GameLayer::Enemy | 1u << GameLayer::Bullet |
                                  1u << GameLayer::Items);

    /// Returns true while it holds the falling hero back; the caller then leaves the keys alone.
    bool steer(Input& input, const GameObject& hero, bool standing, const BotHazards& hazards);

private:
    void stopBraking(Input& input);
    /// Whether he comes down on ground, and can stay there a moment, clear of the hazards, when he holds left
    /// for `leftSteps` steps and right afterwards; `box` is his box where he is now.
    static bool lands(Vec2 at, float vy, const Rect& box, int leftSteps, const BotHazards& hazards);

    bool m_braking = false;
};
