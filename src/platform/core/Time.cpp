#include "platform/core/Time.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/Routine.hpp"

namespace {
TimeState& state() {
    return Engine::instance().time();
}
} // namespace

float Time::deltaTime() {
    return state().inFixedStep ? state().fixedDeltaTime : state().deltaTime;
}
float Time::unscaledDeltaTime() {
    return state().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return state().fixedDeltaTime;
}
float Time::timeScale() {
    return state().timeScale;
}
void Time::setTimeScale(float scale) {
    state().timeScale = scale < 0 ? 0 : scale;
}
float Time::gameSpeed() {
    return state().gameSpeed;
}
void Time::setGameSpeed(float speed) {
    state().gameSpeed = speed < 0 ? 0 : speed;
}
double Time::time() {
    return state().inFixedStep ? state().fixedTime : state().time;
}
double Time::realtimeSinceStartup() {
    return state().realtimeSinceStartup;
}
unsigned long long Time::frameCount() {
    return state().frameCount;
}

namespace routine_detail {
double gameTime() {
    // Uses the frame clock even inside a fixed step, unlike `Time::time`.
    return state().time;
}
double realTime() {
    return state().realtimeSinceStartup;
}
unsigned long long frameCount() {
    return state().frameCount;
}
} // namespace routine_detail
