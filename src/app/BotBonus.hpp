#pragma once

#include "app/BotMoves.hpp"

#include "platform/input/Input.hpp"

class GameObject;

/// The bot's way through a level's bonus area, through the keys a player presses: the first time he
/// comes by its door he stops on the pipe and squats, or strikes the balloon block and jumps for the
/// balloon; in the area the run-right rules carry him (in the sea he swims high, over its guards) to
/// its exit pipe, where he stops and squats again (off the clouds' end no key is needed), and on along
/// the course from where he comes back.
class BotBonus {
public:
    /// Steers the hero towards the pipe he is to take and returns true; false elsewhere, and the
    /// run-right rules steer (the keys are handed back running right).
    bool steer(Input& input, const GameObject& hero, bool standing);
    /// Ahead of every other rule, once a frame: keeps the keys still while he moves through a pipe or
    /// rides the balloon; once he is over the pipe he is to take, steers him down onto its middle and
    /// squats there; near the balloon block, strikes it and jumps for the balloon. Returns true while
    /// it steers.
    bool takeDoor(Input& input, const GameObject& hero, bool standing);

private:
    /// Stops him on the pipe under the marker `marker` and squats there.
    void takePipe(Input& input, const GameObject& hero, const GameObject& marker, bool standing);
    /// Swims right at the sea's cruising height.
    void cruise(Input& input, const GameObject& hero);
    /// Strikes the balloon block ahead, then jumps for the balloon; false when neither is near.
    bool takeBalloon(Input& input, const GameObject& hero, bool standing);
    /// The door ahead to take: the area's exit pipe in the area, its entrance pipe on the course until
    /// he has been in the area; nullptr when none is near.
    const GameObject* pipeAhead(const GameObject& hero, bool inArea) const;
    static bool inArea(const GameObject& hero);
    /// Prints a line when he enters the area and when he leaves it.
    void report(bool there);
    void handBack(Input& input);
    /// Whether his feet are over the top of the pipe under `marker`, near enough to come down on it.
    static bool over(const GameObject& hero, const GameObject& marker);

    BotMoves m_moves;
    bool m_visited = false; ///< he has been in the area
    bool m_there = false;   ///< he was in the area a frame ago
    int m_frame = 0;
    bool m_steering = false;
};
