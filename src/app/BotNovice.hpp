#pragma once

#include "platform/input/Input.hpp"

#include <cstdint>
#include <deque>
#include <random>

/// `--novice`: the bot's keys as a new player presses them. Every change of a key (down or up)
/// reaches the game a reaction time late, about a quarter of a second, some sooner and some later
/// (drawn from a generator of its own, seeded by `--seed`, so the game's own draws stay as they are):
/// jumps start late, held jumps end at odd heights and the brakes come on after the edge. He walks:
/// the run-and-shoot key he only taps, to shoot.
class BotNovice {
public:
    explicit BotNovice(std::uint64_t seed) : m_random(seed) {}

    /// Passes the keys the bot holds in `wanted` on to `input`, each change as late as this player
    /// reacts. Call once a frame, after the bot has steered `wanted`.
    void pass(const Input& wanted, Input& input);

private:
    struct Change {
        int frame; ///< when the change reaches the game
        Key key;
        bool down;
    };
    int reaction();

    std::mt19937_64 m_random;
    std::deque<Change> m_pending;
    std::array<bool, static_cast<std::size_t>(Key::Count)> m_seen{};
    std::array<int, static_cast<std::size_t>(Key::Count)> m_lastDue{};
    int m_frame = 0;
};
