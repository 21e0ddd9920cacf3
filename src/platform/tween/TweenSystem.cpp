/*
 * Runs the tweens: advance hands each eligible one its share of the frame's time, and step takes
 * it through delay, start, update and completion. Ending a tween only sets its finished flag; the
 * entry leaves the list in compact, which is put off while advance walks the list. Message
 * handlers can therefore start and stop tweens in the middle of a pass. Objects are held by plain
 * pointer, so dropObject has to be called before an object's memory goes.
 */
#include "platform/tween/TweenSystem.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/tween/TweenState.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Frame times are floats summed in doubles; this keeps a tween from ending or starting a frame late.
constexpr double TIME_TOLERANCE = 1e-6;

struct Phase {
    float fraction; ///< 0..1 of one pass, before easing
    bool complete;
};

Phase phaseAt(double seconds, double duration, LoopType loop) {
    // Without a length there is nothing to divide by: the tween sits at its end, and a looping one
    // stays there until stopped.
    if (duration <= 0) return {1, loop == LoopType::none};
    // The tolerance in step can let a tween start a hair early; without the clamp, floor would
    // give -1 and a looping tween would show the end of a pass.
    seconds = std::max(seconds, 0.0);
    const double passes = seconds / duration;
    if (loop == LoopType::none) {
        if (seconds >= duration - TIME_TOLERANCE) return {1, true};
        return {static_cast<float>(passes), false};
    }
    const double whole = std::floor(passes);
    const auto within = static_cast<float>(passes - whole);
    // Odd passes run backwards: with a duration of 2, second 3.5 is pass 1 at 0.75, which gives
    // 0.25.
    const bool backwards = loop == LoopType::pingPong && std::fmod(whole, 2.0) == 1.0;
    return {backwards ? 1 - within : within, false};
}
} // namespace

TweenSystem::TweenSystem() = default;
TweenSystem::~TweenSystem() = default;

void TweenSystem::add(std::shared_ptr<TweenState> tween) {
    tween->createdFrame = Time::frameCount();
    m_tweens.push_back(std::move(tween));
}

template <class Match> void TweenSystem::finishWhere(Match match) {
    for (auto& t : m_tweens)
        if (match(*t)) t->finished = true;
    // Erasing during advance would shift the entries it reaches by index and leave its stored
    // count too large.
    if (!m_advancing) compact();
}

void TweenSystem::stop(const GameObject& object) {
    finishWhere([&](const TweenState& t) { return t.object == &object; });
}

void TweenSystem::stop(const GameObject& object, std::string_view name) {
    finishWhere([&](const TweenState& t) { return t.object == &object && t.name == name; });
}

void TweenSystem::dropObject(const GameObject& object) {
    stop(object);
}

bool TweenSystem::isTweening(const GameObject& object) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(),
                       [&](const auto& t) { return !t->finished && t->object == &object; });
}

bool TweenSystem::isTweening(const GameObject& object, std::string_view name) const {
    return std::any_of(m_tweens.begin(), m_tweens.end(), [&](const auto& t) {
        return !t->finished && t->object == &object && t->name == name;
    });
}

size_t TweenSystem::count() const {
    return static_cast<size_t>(
        std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return !t->finished; }));
}

void TweenSystem::advance(float scaledSeconds, float realSeconds) {
    const unsigned long long frame = Time::frameCount();
    m_advancing = true;
    // By index and by count: callbacks may append tweens, which wait for the next frame.
    const size_t count = m_tweens.size();
    for (size_t i = 0; i < count; ++i) {
        // The copy keeps the state alive and reachable while handlers append to the list, which
        // may move its storage.
        std::shared_ptr<TweenState> tween = m_tweens[i];
        // The finished check comes before the object is touched, as a dropped tween may point to
        // an object that is gone.
        if (tween->finished || tween->createdFrame >= frame) continue;
        const GameObject& object = *tween->object;
        if (object.isDestroyed() || !object.activeInHierarchy()) continue;
        const float seconds = tween->realTime ? realSeconds : scaledSeconds;
        // A frame without time is skipped entirely, so a halted tween sends no updates.
        if (seconds > 0) step(*tween, seconds);
    }
    m_advancing = false;
    compact();
}

void TweenSystem::step(TweenState& tween, float seconds) {
    tween.elapsed += seconds;
    if (tween.elapsed < tween.delay - TIME_TOLERANCE) return;
    if (!tween.started) {
        tween.started = true;
        // Start values are read before the start message, so a handler that moves the object does
        // not change them.
        tween.begin();
        send(tween, tween.onStart.name, tween.onStart.arg);
        // Every message may stop the tween or remove its object; nothing is touched after that.
        if (tween.finished) return;
    }
    // Time beyond the delay counts at once: with a delay of 0.3 and 0.35 elapsed, the first step
    // is already 0.05 in.
    const Phase phase = phaseAt(tween.elapsed - tween.delay, tween.duration, tween.loop);
    const float value = tween.apply(Easing::apply(tween.ease, phase.fraction));
    send(tween, tween.onUpdate.name, value);
    if (tween.finished || !phase.complete) return;
    // Set before the message goes out, so the completion handler already sees this tween as ended.
    tween.finished = true;
    send(tween, tween.onComplete.name, tween.onComplete.arg);
}

void TweenSystem::send(TweenState& tween, const std::string& name, const MessageArg& arg) {
    if (!name.empty()) tween.object->sendMessage(name, arg);
}

void TweenSystem::compact() {
    m_tweens.erase(
        std::remove_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) { return t->finished; }),
        m_tweens.end());
}
