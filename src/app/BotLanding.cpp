#include "app/BotLanding.hpp"

#include "templates/GameLayers.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <cmath>

namespace {
/// What he can land on: not himself, his shots, enemies or pick-ups.
constexpr unsigned GROUND_MASK = Physics2D::ALL_LAYERS & ~(1u << GameLayer::Player | 1u << GameLayer::Enemy |
                                                           1u << GameLayer::Bullet | 1u << GameLayer::Items);
/// Downward pull on the falling hero (units per second squared), as he falls.
constexpr float FALL_GRAVITY = 100;
/// How far down (units) ground is looked for.
constexpr float DEPTH = 20;
/// Units from his middle to the edge of his feet.
constexpr float FOOT = 0.3f;

bool groundBelow(float x, float y) {
    return static_cast<bool>(Physics2D::raycast({x, y}, {0, -1}, DEPTH, GROUND_MASK));
}
} // namespace

bool BotLanding::steer(Input& input, const GameObject& hero, bool standing) {
    const auto* body = hero.getComponent<Rigidbody2D>();
    const bool wasBraking = m_braking;
    m_braking = false;
    if (!standing && body && body->velocity().y < 0) {
        const Vec3 at = hero.transform().position();
        const RaycastHit2D below = Physics2D::raycast({at.x, at.y}, {0, -1}, DEPTH, GROUND_MASK);
        const float drop = below ? at.y - below.point.y : DEPTH;
        const float vy = -body->velocity().y;
        const float fall = (-vy + std::sqrt(vy * vy + 2 * FALL_GRAVITY * drop)) / FALL_GRAVITY;
        const float landing = at.x + body->velocity().x * fall;
        m_braking = below && !groundBelow(landing - FOOT, at.y) && !groundBelow(landing + FOOT, at.y);
    }
    if (m_braking) {
        input.setKey(Key::Right, false);
        input.setKey(Key::Left, true);
    } else if (wasBraking) {
        input.setKey(Key::Left, false);
        input.setKey(Key::Right, true);
    }
    return m_braking;
}
