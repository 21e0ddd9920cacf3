#include "app/BotLanding.hpp"

#include "app/BotHazards.hpp"
#include "templates/GameLayers.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace {
/// The pull on him (units per second squared) while he still rises and once he falls.
constexpr float RISE_GRAVITY = 45;
constexpr float FALL_GRAVITY = 100;
/// His speed in the air (units per second) with a walking key held: the keys set it at once.
constexpr float AIR_SPEED = 17;
/// Steps (seconds) of the flight worked out, and how many at most.
constexpr float STEP = 0.02f;
constexpr int STEPS = 120;
/// Below this height he is lost.
constexpr float LOST = -14;
/// Units from his middle to the edge of his feet, and from his feet to his waist.
constexpr float FOOT = 0.3f;
constexpr float WAIST = 0.5f;
/// Ground he lands on reaches at least this far ahead of his middle (units).
constexpr float EDGE = 1.5f;
/// Where he lands must stay clear this long (seconds), until he can jump again.
constexpr float SETTLE = 0.2f;
/// How far (units) he slides on either way after he lands.
constexpr float SLIDE = 1;

/// Whether solid ground (no trigger: no trap, coin or marker) overlaps the box from `low` to `high`.
bool solidIn(Vec2 low, Vec2 high) {
    const Vec2 centre{(low.x + high.x) / 2, (low.y + high.y) / 2};
    const Vec2 size{std::max(std::abs(high.x - low.x), 0.02f), std::max(std::abs(high.y - low.y), 0.02f)};
    for (const Collider2D* found : Physics2D::overlapBoxAll(centre, size, 0, BotLanding::GROUND_MASK))
        if (!found->isTrigger()) return true;
    return false;
}
} // namespace

bool BotLanding::lands(Vec2 at, float vy, const Rect& box, int leftSteps, const BotHazards& hazards) {
    const Vec2 start = at;
    for (int step = 0; step < STEPS; ++step) {
        const float t = static_cast<float>(step) * STEP;
        const float vx = step < leftSteps ? -AIR_SPEED : AIR_SPEED;
        const Rect now{box.x + at.x - start.x, box.y + at.y - start.y, box.width, box.height};
        if (hazards.hitsAt(now, t, vy < 0)) return false;
        vy -= (vy > 0 ? RISE_GRAVITY : FALL_GRAVITY) * STEP;
        const Vec2 next{at.x + vx * STEP, at.y + vy * STEP};
        const float front = vx > 0 ? FOOT : -FOOT;
        if (solidIn({at.x + front, at.y + WAIST}, {next.x + front, at.y + WAIST})) return false;
        if (vy <= 0 && solidIn({at.x - FOOT, next.y}, {at.x + FOOT, at.y})) {
            // Not on a pit's very edge, where he would run off before he could jump.
            if (!solidIn({at.x + EDGE, next.y}, {at.x + EDGE, at.y})) return false;
            // He slides on a little before he can turn or jump.
            const Rect settled{now.x - SLIDE, now.y, now.width + 2 * SLIDE, now.height};
            for (float after = 0; after <= SETTLE; after += STEP)
                if (hazards.hitsAt(settled, t + after, false)) return false;
            return true;
        }
        if (next.y < LOST) return false;
        at = next;
    }
    return false;
}

bool BotLanding::steer(Input& input, const GameObject& hero, bool standing, const BotHazards& hazards) {
    const auto* body = hero.getComponent<Rigidbody2D>();
    const auto* collider = hero.getComponent<Collider2D>();
    if (standing || !body || !collider || body->velocity().y > 0) {
        stopBraking(input);
        return false;
    }
    const Vec3 at = hero.transform().position();
    const float vy = body->velocity().y;
    const Rect box = collider->bounds();
    if (!lands({at.x, at.y}, vy, box, 0, hazards))
        for (int left = 1; left < STEPS; left += 2)
            if (lands({at.x, at.y}, vy, box, left, hazards)) {
                m_braking = true;
                input.setKey(Key::Right, false);
                input.setKey(Key::Left, true);
                return true;
            }
    // Running on lands him well, or nothing does: then running on is still the best hope.
    stopBraking(input);
    return false;
}

void BotLanding::stopBraking(Input& input) {
    if (m_braking) {
        input.setKey(Key::Left, false);
        input.setKey(Key::Right, true);
    }
    m_braking = false;
}
