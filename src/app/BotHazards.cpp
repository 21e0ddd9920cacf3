#include "app/BotHazards.hpp"

#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/physics/Collider2D.hpp"

#include <algorithm>
#include <cmath>

namespace {
/// Only hazards this close to the hero (units) are watched.
constexpr float WATCH_RANGE = 14;
/// Room kept between the hero and a hazard's box (units).
constexpr float MARGIN = 0.35f;
/// Steps at which a move is checked (seconds).
constexpr float STEP = 0.05f;
/// A box moving slower than this (units per second) counts as still.
constexpr float STILL = 0.5f;
/// The held jump as the hero makes it: a steady climb (units per second) while the key is held
/// (seconds), a slowing climb, then a faster fall (units per second squared).
constexpr float JUMP_CLIMB = 18.5f;
constexpr float JUMP_HOLD = 0.28f;
constexpr float CLIMB_SPEED_AFTER = 14.4f;
constexpr float CLIMB_SLOWING = 45;
constexpr float FALL_GRAVITY = 100;
/// Seconds from take-off to the top of the jump.
constexpr float JUMP_TOP = JUMP_HOLD + CLIMB_SPEED_AFTER / CLIMB_SLOWING;
/// How far ahead (seconds) a jump is weighed: about until it comes down to where it started.
constexpr float JUMP_HORIZON = 0.75f;
/// Frames the jump key stays down.
constexpr int JUMP_KEY_FRAMES = 20;
/// A still hazard that running meets this soon (seconds) and that no jump clears yet stops the hero.
constexpr float BRAKE = 0.25f;
/// A hazard this far ahead (units) is jumped over as soon as a jump clears it.
constexpr float JUMP_RANGE = 7;
/// Closer than this (units), a hazard no jump clears yet keeps the hero from running on.
constexpr float CLOSE = 2.5f;
/// Hazards lower than this above his feet (units) are in his way.
constexpr float REACH = 6;

/// How far ahead (seconds) a move is weighed.
constexpr float HORIZON = 0.5f;
/// Speed (units per second) a hero who stands still is taken to set off at.
constexpr float START_SPEED = 8;

bool stompable(const EnemyControllerBase& base) {
    return base.isKillable && base.isKillableByStomp;
}

float jumpHeight(float t) {
    if (t <= JUMP_HOLD) return JUMP_CLIMB * t;
    const float top = CLIMB_SPEED_AFTER / CLIMB_SLOWING;
    const float after = std::min(t - JUMP_HOLD, top);
    const float falling = std::max(t - JUMP_HOLD - top, 0.0f);
    return JUMP_CLIMB * JUMP_HOLD + CLIMB_SPEED_AFTER * after - CLIMB_SLOWING * after * after / 2 -
           FALL_GRAVITY * falling * falling / 2;
}

/// Whether the hero's box `at` (margin included) is over the middle of `box` with his feet in its upper half.
bool comesDownOn(const Rect& at, const Rect& box) {
    const float middle = at.x + at.width / 2;
    return at.y + MARGIN > box.center().y && middle > box.x && middle < box.x + box.width;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}
} // namespace

bool BotHazards::steer(Input& input, const GameObject& hero, bool standing) {
    const Vec3 at = hero.transform().position();
    update(Time::deltaTime(), {at.x, at.y});
    const auto* collider = hero.getComponent<Collider2D>();
    const auto* body = hero.getComponent<Rigidbody2D>();
    if (!collider || !body) return false;
    const Rect box = collider->bounds();
    const float speed = std::max(body->velocity().x, START_SPEED);
    if (m_jumpFrames > 0) {
        if (--m_jumpFrames == 0) input.setKey(Key::Space, false);
        return true;
    }
    const bool wasHolding = m_holding;
    const float ahead = nearestAhead(box);
    m_holding = standing && (meets(Move::Run, box, speed, HORIZON) || ahead < CLOSE);
    if (standing && ahead < JUMP_RANGE && !meets(Move::Jump, box, speed, JUMP_HORIZON)) {
        jump(input);
        return true;
    }
    if (!m_holding) {
        if (wasHolding) run(input);
        return false;
    }
    if (!meets(Move::Jump, box, speed, JUMP_HORIZON)) {
        jump(input);
    } else if (movingHazardAhead(box, speed, HORIZON) || meets(Move::Run, box, speed, BRAKE)) {
        const bool backOff = meets(Move::Stand, box, 0, HORIZON);
        input.setKey(Key::Right, false);
        input.setKey(Key::Space, false);
        input.setKey(Key::Left, backOff);
    } else {
        run(input);
    }
    return true;
}

void BotHazards::jump(Input& input) {
    run(input);
    input.setKey(Key::Space, true);
    m_jumpFrames = JUMP_KEY_FRAMES;
}

float BotHazards::nearestAhead(const Rect& hero) const {
    float nearest = WATCH_RANGE;
    for (const Seen& seen : m_seen) {
        const float gap = seen.box.x - (hero.x + hero.width);
        if (seen.box.x + seen.box.width > hero.x && seen.box.y < hero.y + REACH)
            nearest = std::min(nearest, std::max(gap, 0.0f));
    }
    return nearest;
}

void BotHazards::run(Input& input) {
    input.setKey(Key::Left, false);
    input.setKey(Key::Right, true);
}

void BotHazards::update(float deltaTime, Vec2 hero) {
    std::unordered_map<const Collider2D*, Vec2> centres;
    m_seen.clear();
    for (const char* tag : {"Enemy", "Trap"})
        for (const GameObject* hazard : GameObject::findGameObjectsWithTag(tag)) {
            if (std::fabs(hazard->transform().position().x - hero.x) > WATCH_RANGE) continue;
            const auto* base = hazard->getComponent<EnemyControllerBase>();
            if (base && base->isDead()) continue;
            for (const Collider2D* collider : hazard->getComponentsInChildren<Collider2D>()) {
                if (!collider->enabled()) continue;
                const Rect box = collider->bounds();
                const Vec2 centre = box.center();
                Vec2 velocity{0, 0};
                const auto last = m_lastCentre.find(collider);
                if (last != m_lastCentre.end() && deltaTime > 0)
                    velocity = (centre - last->second) / deltaTime;
                centres[collider] = centre;
                m_seen.push_back({box, velocity, base && stompable(*base)});
            }
        }
    m_lastCentre = std::move(centres);
}

bool BotHazards::meets(Move move, const Rect& hero, float speed, float horizon) const {
    return meetsAny(move, hero, speed, horizon, false);
}

bool BotHazards::hitsAt(const Rect& hero, float t, bool falling) const {
    const Rect at{hero.x - MARGIN, hero.y - MARGIN, hero.width + 2 * MARGIN, hero.height + 2 * MARGIN};
    for (const Seen& seen : m_seen) {
        Rect box = seen.box;
        box.x += seen.velocity.x * t;
        box.y += seen.velocity.y * t;
        if (overlaps(at, box) && !(seen.stompable && falling && comesDownOn(at, box))) return true;
    }
    return false;
}

bool BotHazards::movingHazardAhead(const Rect& hero, float speed, float horizon) const {
    return meetsAny(Move::Run, hero, speed, horizon, true);
}

bool BotHazards::meetsAny(Move move, const Rect& hero, float speed, float horizon, bool movingOnly) const {
    for (const Seen& seen : m_seen) {
        const bool moving = std::fabs(seen.velocity.x) + std::fabs(seen.velocity.y) > STILL;
        if (movingOnly && !moving) continue;
        for (float t = 0; t <= horizon; t += STEP) {
            Rect at = hero;
            if (move != Move::Stand) at.x += speed * t;
            if (move == Move::Jump) at.y += jumpHeight(t);
            at = {at.x - MARGIN, at.y - MARGIN, at.width + 2 * MARGIN, at.height + 2 * MARGIN};
            Rect box = seen.box;
            box.x += seen.velocity.x * t;
            box.y += seen.velocity.y * t;
            if (!overlaps(at, box)) continue;
            // Coming down on top of one that can be stomped is the way past it.
            if (seen.stompable && move == Move::Jump && t > JUMP_TOP && comesDownOn(at, box)) break;
            return true;
        }
    }
    return false;
}
