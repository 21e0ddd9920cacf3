/*
 * Builds tween states and hands them to the engine's tween system, leaving the caller a handle to
 * the same shared state. The factory functions differ in the target they fill in, and the chained
 * options then write straight into the state that the system already holds. Nothing is stepped
 * here: time, messages and removal are the system's work.
 */
#include "platform/tween/Tween.hpp"

#include "platform/core/Engine.hpp"
#include "platform/tween/TweenState.hpp"
#include "platform/tween/TweenSystem.hpp"

namespace {
TweenSystem& tweens() {
    return Engine::instance().tweens();
}

// The object is kept as a plain pointer and not owned. A negative duration becomes 0, which makes
// a tween without a loop finish in its first step.
std::shared_ptr<TweenState> makeState(GameObject& object, TweenTarget target, float seconds) {
    auto state = std::make_shared<TweenState>();
    state->object = &object;
    state->target = std::move(target);
    state->duration = std::max(0.0f, seconds);
    return state;
}
} // namespace

// The tween is registered before its options are chained. That works because both sides share the
// state and the system does not step it in the frame it was added.
Tween Tween::start(std::shared_ptr<TweenState> state) {
    tweens().add(state);
    return Tween(std::move(state));
}

Tween Tween::moveX(GameObject& object, float x, float seconds) {
    return start(makeState(object, AxisTarget{0, x}, seconds));
}
Tween Tween::moveY(GameObject& object, float y, float seconds) {
    return start(makeState(object, AxisTarget{1, y}, seconds));
}
Tween Tween::moveZ(GameObject& object, float z, float seconds) {
    return start(makeState(object, AxisTarget{2, z}, seconds));
}
Tween Tween::move(GameObject& object, Vec3 position, float seconds) {
    return start(makeState(object, PositionTarget{position, {}}, seconds));
}
// The curve stays empty here, since its first point may be the object's position once the delay
// has passed.
Tween Tween::path(GameObject& object, std::vector<Vec3> points, float seconds) {
    return start(makeState(object, PathTarget{std::move(points), {}}, seconds));
}
Tween Tween::alpha(GameObject& object, float alpha, float seconds) {
    // White only fills the colour slot: with the alpha-only flag set, just the alpha of this
    // colour is used.
    return start(makeState(object, TintTarget{Color::white().withAlpha(alpha), true, {}}, seconds));
}
Tween Tween::color(GameObject& object, Color color, float seconds) {
    return start(makeState(object, TintTarget{color, false, {}}, seconds));
}
Tween Tween::value(GameObject& object, float from, float to, float seconds) {
    return start(makeState(object, ValueTarget{from, to}, seconds));
}

Tween& Tween::ease(Ease ease) {
    m_state->ease = ease;
    return *this;
}
Tween& Tween::delay(float seconds) {
    m_state->delay = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::loop(LoopType type) {
    m_state->loop = type;
    return *this;
}
Tween& Tween::named(std::string name) {
    m_state->name = std::move(name);
    return *this;
}
Tween& Tween::local() {
    m_state->local = true;
    return *this;
}
Tween& Tween::fromFirstPoint() {
    m_state->fromFirstPoint = true;
    return *this;
}
Tween& Tween::ignoreTimeScale() {
    m_state->realTime = true;
    return *this;
}
Tween& Tween::onStart(std::string message, MessageArg arg) {
    m_state->onStart = {std::move(message), std::move(arg)};
    return *this;
}
Tween& Tween::onUpdate(std::string message) {
    m_state->onUpdate = {std::move(message), {}};
    return *this;
}
Tween& Tween::onComplete(std::string message, MessageArg arg) {
    m_state->onComplete = {std::move(message), std::move(arg)};
    return *this;
}

bool Tween::isRunning() const {
    return !m_state->finished;
}

// Only sets the flag. The system skips the tween from then on and takes it off its list at the
// next clean-up, so calling this from one of the tween's own messages does not disturb the running
// pass.
void Tween::stop() {
    m_state->finished = true;
}

void stopTweens(GameObject& object) {
    tweens().stop(object);
}
void stopTweens(GameObject& object, std::string_view name) {
    tweens().stop(object, name);
}
bool isTweening(const GameObject& object) {
    return tweens().isTweening(object);
}
bool isTweening(const GameObject& object, std::string_view name) {
    return tweens().isTweening(object, name);
}
