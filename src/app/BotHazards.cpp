#include "app/BotHazards.hpp"

#include "enemies/EnemyControllerBase.hpp"
#include "templates/GameLayers.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/input/Input.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace {
/// Only hazards this close to the hero (units) are watched.
constexpr float WATCH_RANGE = 16;
/// Height (units) of the band around the hero in which moving platforms are watched.
constexpr float WATCH_HEIGHT = 30;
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
/// How far ahead (seconds) running on is weighed.
constexpr float HORIZON = 0.5f;
/// His running speed (units per second): the walking keys set it at once, on the ground and in the air.
constexpr float RUN_SPEED = 17;
/// A still hazard that running meets this soon (seconds) and that no jump clears yet stops the hero.
constexpr float BRAKE = 0.25f;
/// Frames he holds back at most before he walks back for a moment (frames) and comes at it anew.
constexpr int PATIENCE = 180;
constexpr int RETREAT_FRAMES = 20;
/// Where he would take off for a pit or a wall (units ahead of his front), and how high a step he
/// walks over (units).
constexpr float LOOK_AHEAD = 3;
constexpr float STEP_UP = 0.3f;
/// Solid things: not himself, his shots, enemies or pick-ups.
constexpr unsigned SOLID_MASK = Physics2D::ALL_LAYERS & ~(1u << GameLayer::Player | 1u << GameLayer::Enemy |
                                                          1u << GameLayer::Bullet | 1u << GameLayer::Items);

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

Rect widened(const Rect& r) {
    return {r.x - MARGIN, r.y - MARGIN, r.width + 2 * MARGIN, r.height + 2 * MARGIN};
}

/// Whether the hero's box `at` (margin included) is over the middle of `box` with his feet in its upper half.
bool comesDownOn(const Rect& at, const Rect& box) {
    const float middle = at.x + at.width / 2;
    return at.y + MARGIN > box.center().y && middle > box.x && middle < box.x + box.width;
}

bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

Rect movedBy(Rect box, Vec2 velocity, float t) {
    box.x += velocity.x * t;
    box.y += velocity.y * t;
    return box;
}
} // namespace

bool BotHazards::steer(Input& input, const GameObject& hero, bool standing) {
    const Vec3 at = hero.transform().position();
    update(Time::deltaTime(), {at.x, at.y});
    const auto* collider = hero.getComponent<Collider2D>();
    if (!collider) return false;
    if (m_jumpFrames > 0) {
        if (--m_jumpFrames == 0) input.setKey(Key::Space, false);
        return true;
    }
    const Rect box = collider->bounds();
    const bool wasHolding = m_holding;
    const bool runMeets = meets(Move::Run, box, RUN_SPEED, HORIZON);
    const bool jumpClear = !meets(Move::Jump, box, RUN_SPEED, JUMP_HORIZON);
    if (m_retreatFrames > 0) {
        if (--m_retreatFrames == 0) run(input);
        return true;
    }
    m_holding = standing && (runMeets || !jumpClear);
    if (lostPatience(input)) return true;
    if (!m_holding) {
        if (wasHolding) run(input);
        return false;
    }
    holdBack(input, box, runMeets, jumpClear);
    return true;
}

bool BotHazards::lostPatience(Input& input) {
    m_patience = m_holding ? m_patience + 1 : 0;
    if (m_patience <= PATIENCE) return false;
    // Held too long (a bee bobbing in the way of the only jump): walk back and come at it anew.
    m_patience = 0;
    m_retreatFrames = RETREAT_FRAMES;
    input.setKey(Key::Right, false);
    input.setKey(Key::Space, false);
    input.setKey(Key::Left, true);
    return true;
}

void BotHazards::holdBack(Input& input, const Rect& box, bool runMeets, bool jumpClear) {
    if (runMeets && jumpClear) {
        jump(input);
    } else if (runMeets && (meetsAny(Move::Run, box, RUN_SPEED, HORIZON, true) ||
                            meets(Move::Run, box, RUN_SPEED, BRAKE))) {
        const bool backOff = meets(Move::Stand, box, 0, HORIZON);
        input.setKey(Key::Right, false);
        input.setKey(Key::Space, false);
        input.setKey(Key::Left, backOff);
    } else if (!runMeets && groundEndsAhead(box)) {
        // Only the jump is barred, and a pit or wall wants one: wait for the way up to clear.
        input.setKey(Key::Right, false);
        input.setKey(Key::Space, false);
    } else {
        run(input);
    }
}

bool BotHazards::groundEndsAhead(const Rect& hero) {
    const Vec2 front{hero.x + hero.width, hero.y + STEP_UP};
    return !Physics2D::raycast({front.x + LOOK_AHEAD, front.y}, {0, -1}, 2 * STEP_UP, SOLID_MASK) ||
           static_cast<bool>(Physics2D::raycast(front, {1, 0}, LOOK_AHEAD, SOLID_MASK));
}

void BotHazards::run(Input& input) {
    input.setKey(Key::Left, false);
    input.setKey(Key::Right, true);
}

void BotHazards::jump(Input& input) {
    run(input);
    input.setKey(Key::Space, true);
    m_jumpFrames = JUMP_KEY_FRAMES;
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
    seePlatforms(hero);
}

void BotHazards::seePlatforms(Vec2 hero) {
    for (const Collider2D* solid :
         Physics2D::overlapBoxAll(hero, {2 * WATCH_RANGE, WATCH_HEIGHT}, 0, SOLID_MASK)) {
        const Rigidbody2D* body = solid->attachedRigidbody();
        if (solid->isTrigger() || !body || !body->isKinematic()) continue;
        const Vec2 velocity = body->velocity();
        if (std::fabs(velocity.x) + std::fabs(velocity.y) > STILL)
            m_seen.push_back({solid->bounds(), velocity, false, true});
    }
}

bool BotHazards::meets(Move move, const Rect& hero, float speed, float horizon) const {
    return meetsAny(move, hero, speed, horizon, false);
}

bool BotHazards::hitsAt(const Rect& hero, float t, bool falling) const {
    const Rect at = widened(hero);
    for (const Seen& seen : m_seen) {
        if (seen.platform) continue;
        const Rect box = movedBy(seen.box, seen.velocity, t);
        if (overlaps(at, box) && !(seen.stompable && falling && comesDownOn(at, box))) return true;
    }
    return false;
}

bool BotHazards::meetsAny(Move move, const Rect& hero, float speed, float horizon, bool movingOnly) const {
    for (const Seen& seen : m_seen) {
        const bool moving = std::fabs(seen.velocity.x) + std::fabs(seen.velocity.y) > STILL;
        if ((movingOnly && !moving) || (seen.platform && move != Move::Jump)) continue;
        // A platform under his head (the one he stands on, or one he passes above) is no ceiling.
        if (seen.platform && seen.box.y < hero.y + hero.height) continue;
        for (float t = 0; t <= horizon; t += STEP) {
            if (seen.platform && t > JUMP_TOP) break;
            Rect at = hero;
            if (move != Move::Stand) at.x += speed * t;
            if (move == Move::Jump) at.y += jumpHeight(t);
            at = widened(at);
            const Rect box = movedBy(seen.box, seen.velocity, t);
            if (!overlaps(at, box)) continue;
            // Coming down on top of one that can be stomped is the way past it.
            if (seen.stompable && move == Move::Jump && t > JUMP_TOP && comesDownOn(at, box)) break;
            return true;
        }
    }
    return false;
}
