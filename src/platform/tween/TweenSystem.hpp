#pragma once

#include "platform/core/Message.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class GameObject;
struct TweenState;

/// Runs every tween once a frame; owned by the engine. Game code starts tweens through `Tween`.
class TweenSystem {
public:
    TweenSystem();
    ~TweenSystem();
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    /// Takes a new tween into the run; it takes its first step in the frame after the current one.
    void add(std::shared_ptr<TweenState> tween);
    /// Stops the object's tweens (those with `name` only, when one is given); no completion is sent.
    void stop(const GameObject& object);
    void stop(const GameObject& object, std::string_view name);
    /// True while the object has a tween that has not ended (with this name, when one is given).
    bool isTweening(const GameObject& object) const;
    bool isTweening(const GameObject& object, std::string_view name) const;
    /// Tweens not yet ended, of every object.
    size_t count() const;

    /// Advances game-time tweens by `scaledSeconds` and real-time ones by `realSeconds`, in the order
    /// they were started. Callbacks may start, stop and destroy freely; tweens they start wait for
    /// the next frame.
    void advance(float scaledSeconds, float realSeconds);
    /// Drops every tween of an object that is being removed (no completion is sent).
    void dropObject(const GameObject& object);

private:
    template <class Match> void finishWhere(Match match);
    void step(TweenState& tween, float seconds);
    void send(TweenState& tween, const std::string& name, const MessageArg& arg);
    void compact();

    std::vector<std::shared_ptr<TweenState>> m_tweens;
    bool m_advancing = false;
};
