/*
 * Picks a goal from whether the hero is aboard and sets the velocity anew in each physics step, so
 * boarding or leaving midway turns it at once.
 */
#include "objects/MovingPlatformMotor.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

void MovingPlatformMotor::Init() {
    initX = transform().position().x;
    maxX = initX + distance;
}

void MovingPlatformMotor::stepUpdate() {
    if (!started) return;
    const float x = transform().position().x;
    const float goal = collidesWithPlayer ? maxX : initX;
    // The last step before the goal is shortened so that the platform stops exactly on it.
    const float step = motorVelocity * Time::fixedDeltaTime();
    // With steps of 0.02 s a full step is 0.08; if 0.03 remains, the speed drops to 1.5 for that
    // step. On the goal the travel is 0 and the platform rests.
    const float travel = std::clamp(goal - x, -step, step);
    setVelocity({travel / Time::fixedDeltaTime(), 0});
    goRight = travel > 0;
    turnWheel(travel);
}

void MovingPlatformMotor::turnWheel(float travelled) {
    if (!wheel || wheelRadius <= 0) return;
    // Arc length over radius gives radians: 0.08 on a radius of 0.7 turns the wheel about 6.5
    // degrees.
    const float degrees = travelled / wheelRadius * 180 / std::numbers::pi_v<float>;
    Vec3 angles = wheel->transform().localEulerAngles();
    angles.z = std::fmod(angles.z - degrees, 360.0f);
    wheel->transform().setLocalEulerAngles(angles);
}
