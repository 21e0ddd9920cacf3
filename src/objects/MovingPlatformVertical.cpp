/*
 * Shuttles between its placed height and TopHeight by reversing the velocity it was given when the
 * camera came near.
 */
#include "objects/MovingPlatformVertical.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"

namespace {
constexpr float BASE_SPEED = 6;
constexpr float SPEED_SPREAD = 2;
} // namespace

void MovingPlatformVertical::Init() {
    VerticalVelocity = BASE_SPEED + SPEED_SPREAD * Random::value();
    initY = transform().position().y;
}

void MovingPlatformVertical::StartMovement() {
    setVelocity({0, VerticalVelocity});
}

void MovingPlatformVertical::stepUpdate() {
    const float y = transform().position().y;
    // The base's reversal also hands a riding hero the downward speed at the top, so he turns
    // together with the platform.
    if (goUp && y >= TopHeight)
        ChangeVerticalVelocity();
    else if (!goUp && y <= initY)
        ChangeVerticalVelocity();
}
