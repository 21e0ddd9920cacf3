/*
 * Steps a set of named clips through time and switches between them. enter() is the one way into a
 * state, whether from start(), play() or a transition, and it resets the clock and the run flags.
 * An update takes at most one transition, then moves the time, writes the pose and sends events
 * last. Event receivers may call back into the animator, so m_entered is compared around each
 * message to stop work on a run that has been replaced.
 */
#include "platform/render/Animator.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>

namespace {
/// Loops run at most this many times in one frame; a tiny clip at a high speed skips the rest.
constexpr int MAX_LOOPS_PER_FRAME = 64;
} // namespace

int Animator::stateIndex(std::string_view name) const {
    for (size_t i = 0; i < m_states.size(); ++i)
        if (m_states[i].name == name) return static_cast<int>(i);
    return -1;
}

void Animator::addState(std::string name, AnimationClip clip) {
    // Replacing the clip in place keeps the state's index, so m_current stays valid; a state that
    // is playing carries on at its present time in the new clip.
    if (const int i = stateIndex(name); i >= 0) {
        m_states[static_cast<size_t>(i)].clip = std::move(clip);
        return;
    }
    m_states.push_back({std::move(name), std::move(clip)});
}

void Animator::addTransition(std::string from, std::string parameter, bool value, std::string to) {
    m_transitions.push_back({std::move(from), std::move(parameter), value, std::move(to)});
}

void Animator::setBool(std::string_view name, bool value) {
    for (auto& [key, current] : m_parameters) {
        if (key == name) {
            current = value;
            return;
        }
    }
    m_parameters.emplace_back(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
    for (const auto& [key, value] : m_parameters)
        if (key == name) return value;
    return false;
}

void Animator::play(std::string_view state) {
    const int i = stateIndex(state);
    if (i < 0) {
        Log::debug("Animator on " + gameObject().name() + " has no state '" + std::string(state) + "'");
        return;
    }
    enter(i);
}

const std::string& Animator::currentState() const {
    static const std::string none;
    return m_current < 0 ? none : m_states[static_cast<size_t>(m_current)].name;
}

void Animator::start() {
    if (m_current < 0 && !m_states.empty()) enter(0);
}

void Animator::update() {
    if (m_current < 0) return;
    takeTransition();
    const float frame = m_updateMode == UpdateMode::RealTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    advance(frame * m_speed);
}

void Animator::enter(int index) {
    m_current = index;
    m_time = 0;
    m_runStart = true;
    m_playing = true;
    ++m_entered;
}

void Animator::takeTransition() {
    const std::string& now = currentState();
    for (const Transition& t : m_transitions) {
        // An empty `from` leaves out the target itself, or the transition would re-enter its state
        // every frame while the parameter holds.
        const bool fromHere = t.from.empty() ? now != t.to : now == t.from;
        if (!fromHere || getBool(t.parameter) != t.value) continue;
        // A target that does not exist is passed over, so later transitions still get their turn.
        if (const int to = stateIndex(t.to); to >= 0) {
            enter(to);
            return;
        }
    }
}

void Animator::advance(float seconds) {
    if (!m_playing) return;
    const AnimationClip& clip = m_states[static_cast<size_t>(m_current)].clip;
    const float length = clip.length();
    const float from = m_time;
    float to = from + seconds;
    // Looping clips of zero length end here too, because fmod and the loop below need a positive
    // length.
    if (!clip.loops() || length <= 0) {
        m_time = std::min(to, std::max(length, 0.0f));
        // Settled before the events go out, so that a receiver calling play() keeps the true that
        // enter() sets.
        m_playing = m_time < length;
        writePose();
        sendEvents(from, m_time);
        return;
    }
    // With length 1, time 0.9 and a step of 1.3, `to` is 2.2 and the pose is that of 0.2. The loop
    // then sends events for 0.9 to 1, for a whole run from 0 to 1, and for 0 to 0.2.
    m_time = std::fmod(to, length);
    writePose();
    float runFrom = from;
    for (int run = 0; run < MAX_LOOPS_PER_FRAME; ++run) {
        if (!sendEvents(runFrom, std::min(to, length)) || to < length) return;
        to -= length;
        runFrom = 0;
        m_runStart = true;
    }
}

void Animator::writePose() {
    GameObject& root = gameObject();
    for (const AnimationTrack& track : m_states[static_cast<size_t>(m_current)].clip.tracks()) {
        if (track.apply(root, m_time)) continue;
        // A path is logged once per animator, whichever state misses it, rather than on each
        // frame.
        if (std::find(m_reportedPaths.begin(), m_reportedPaths.end(), track.path) != m_reportedPaths.end())
            continue;
        m_reportedPaths.push_back(track.path);
        Log::debug("Animator on " + root.name() + ": nothing to animate at '" + track.path + "' in state " +
                   currentState());
    }
}

bool Animator::sendEvents(float from, float to) {
    const bool fromIncluded = m_runStart;
    m_runStart = false;
    // Copied: a receiver may add states or switch this one.
    std::vector<AnimationEvent> due;
    for (const AnimationEvent& e : m_states[static_cast<size_t>(m_current)].clip.events())
        if ((e.time > from || (fromIncluded && e.time == from)) && e.time <= to) due.push_back(e);
    const unsigned entered = m_entered;
    for (const AnimationEvent& e : due) {
        gameObject().sendMessage(e.message, e.arg);
        if (m_entered != entered || !isActiveAndEnabled() || gameObject().isDestroyed()) return false;
    }
    return true;
}
