/*
 * Reads the keys once per update, moves the hero sideways within the map, then applies jump and
 * gravity against a flat ground height. Only the vertical speed and the walking flag carry over
 * between frames; the flag tells the sibling SandboxFrameCycle when to change its sprites.
 */
#include "scenes/sandbox/SandboxHero.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/Time.hpp"
#include "scenes/sandbox/SandboxFrameCycle.hpp"
#include "scenes/sandbox/SandboxMap.hpp"

#include <algorithm>

namespace {
constexpr float WALK_SPEED = 5;  ///< units per second
constexpr float JUMP_SPEED = 11; ///< units per second upward at take-off
constexpr float GRAVITY = 25;    ///< units per second squared
constexpr float EDGE = 0.75f;    ///< half the hero's width: he stops there at the map's ends
} // namespace

void SandboxHero::update() {
    const float dt = Time::deltaTime();
    // Holding both keys gives 1 - 1 = 0, so he stands still and keeps his facing.
    const int direction = (Input::getKey(Key::Right) ? 1 : 0) - (Input::getKey(Key::Left) ? 1 : 0);
    Vec3 p = transform().position();
    p.x = std::clamp(p.x + direction * WALK_SPEED * dt, EDGE, SandboxMap::WIDTH - EDGE);
    if (direction != 0) transform().setLocalEulerAngles({0, direction < 0 ? 180.0f : 0.0f, 0});

    const bool grounded = p.y <= GROUND_Y;
    // A jump needs ground contact from before this frame's move. Take-off at 11 against a gravity
    // of 25 rises about 11² / 50 = 2.4 units.
    if (grounded && Input::getKeyDown(Key::Space)) m_verticalSpeed = JUMP_SPEED;
    m_verticalSpeed -= GRAVITY * dt;
    p.y = std::max(GROUND_Y, p.y + m_verticalSpeed * dt);
    // Gravity is applied on the ground too; clearing the speed here stops it from building up
    // while he stands.
    if (p.y <= GROUND_Y) m_verticalSpeed = 0;
    transform().setPosition(p);

    const bool walking = direction != 0;
    // Frames are looked up again only when walking starts or stops.
    if (walking != m_walking) {
        m_walking = walking;
        if (auto* frames = gameObject().getComponent<SandboxFrameCycle>())
            frames->setFrames(walking ? "hero_big_walk" : "hero_big_idle", walking ? 4 : 1);
    }
}
