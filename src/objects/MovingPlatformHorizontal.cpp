/*
 * Fixes its two turning points from where it was placed, gets its first push from the base when
 * the camera comes near, and then only reverses its velocity.
 */
#include "objects/MovingPlatformHorizontal.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"

namespace {
/// Each shuttle draws its speed from this base plus up to SPEED_SPREAD.
constexpr float BASE_SPEED = 6;
constexpr float SPEED_SPREAD = 2;
} // namespace

void MovingPlatformHorizontal::Init() {
    initX = transform().position().x;
    maxX = initX + static_cast<float>(distance);
    HorizontalVelocity = BASE_SPEED + SPEED_SPREAD * Random::value();
}

void MovingPlatformHorizontal::StartMovement() {
    setVelocity({HorizontalVelocity, 0});
}

void MovingPlatformHorizontal::stepUpdate() {
    const float x = transform().position().x;
    // Placed at 5 with distance 10, it turns at 15 and at 5. Testing the direction too keeps an
    // overshoot from reversing it again on the next step.
    if (goRight && x >= maxX)
        ChangeHorizontalVelocity();
    else if (!goRight && x <= initX)
        ChangeHorizontalVelocity();
}
