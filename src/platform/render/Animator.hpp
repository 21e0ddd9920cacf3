#pragma once

#include "platform/render/AnimationClip.hpp"
#include "platform/core/Behaviour.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Plays keyframed clips on its object and the objects under it, as named states switched by boolean
/// parameters:
///
///     auto& animator = banner.addComponent<Animator>();
///     animator.addState("Idle", AnimationClip());
///     animator.addState("Start", AnimationClip(1.2f).anchoredPosition("Top", ...).event(1.2f, "hide"));
///     animator.addTransition("Idle", "start", true, "Start");
///     animator.setUpdateMode(Animator::UpdateMode::RealTime);
///     ...
///     animator.setBool("start", true);
///
/// Every frame update (frame step 4) it first takes the first transition whose condition holds, then
/// advances the state's time by the frame's time times `speed`, writes the pose of that time and sends
/// the events passed on the way (`GameObject::sendMessage` to the animator's object, in time order;
/// an event that switches the state ends the rest). A state entered starts at time 0 and its events
/// at 0 fire on its first step. A looping clip starts over at its end; any other holds its last pose
/// and, once there, writes nothing more, so that other code may move the object afterwards. The
/// animator starts in the first state added, when it starts; while its object is inactive it does
/// not advance and keeps its state.
class Animator : public Behaviour {
public:
    /// Which clock advances the animator: game time (halts at time scale 0) or real time (plays on
    /// while the game is frozen, e.g. the level-start banner).
    enum class UpdateMode { GameTime, RealTime };

    /// Adds a state that plays `clip`; the first state added is the one the animator starts in. A
    /// state of the same name is replaced.
    void addState(std::string name, AnimationClip clip);
    /// While in state `from` ("" for any state but `to`), when `parameter` reads `value`, go to `to`.
    /// Transitions are tried in the order added.
    void addTransition(std::string from, std::string parameter, bool value, std::string to);

    /// Boolean parameters; unknown ones read false.
    void setBool(std::string_view name, bool value);
    bool getBool(std::string_view name) const;

    /// Enters `state` at once, from its start (also the current one). Unknown names are logged and
    /// ignored.
    void play(std::string_view state);
    /// Name of the current state ("" before the first state is entered).
    const std::string& currentState() const;
    /// Seconds into the current run of the current state's clip.
    float stateTime() const { return m_time; }
    /// False once a clip that does not loop has reached its end.
    bool isPlaying() const { return m_playing; }

    /// Playback rate: 1 plays clips at their own pace, 0 stops them; negative values count as 0.
    float speed() const { return m_speed; }
    void setSpeed(float speed) { m_speed = speed > 0 ? speed : 0; }
    UpdateMode updateMode() const { return m_updateMode; }
    void setUpdateMode(UpdateMode mode) { m_updateMode = mode; }

    void start() override;
    void update() override;

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    struct Transition {
        std::string from;
        std::string parameter;
        bool value;
        std::string to;
    };
    int stateIndex(std::string_view name) const;
    void enter(int index);
    void takeTransition();
    void advance(float seconds);
    void writePose();
    /// Sends the events in (from, to], and one at `from` too on the first step of a run; returns
    /// false when an event switched the state.
    bool sendEvents(float from, float to);

    std::vector<State> m_states;
    std::vector<Transition> m_transitions;
    std::vector<std::pair<std::string, bool>> m_parameters;
    std::vector<std::string> m_reportedPaths;
    int m_current = -1;
    unsigned m_entered = 0; ///< counts state entries, so that an event can tell it switched the state
    float m_time = 0;
    bool m_runStart = true; ///< the next step is the first of a run: events at its start time fire
    bool m_playing = false;
    float m_speed = 1;
    UpdateMode m_updateMode = UpdateMode::GameTime;
};
