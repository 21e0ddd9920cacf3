#include "app/AutoplayBossFight.hpp"

#include "config/GameManager.hpp"
#include "enemies/EnemyBoss6.hpp"
#include "enemies/EnemyBossBullet.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float FIGHT_RANGE = 14;   ///< tiles from the hero within which a live boss is fought
constexpr float KEEP_FIGHTING = 30; ///< tiles within which a fight goes on once it has begun
constexpr float BOSS_CLOSE = 3.2f;  ///< tiles between middles at which he jumps at the boss
constexpr float SHOT_CLOSE = 3;     ///< tiles at which he jumps an oncoming projectile
constexpr float SHOT_HEIGHT = 2;    ///< tiles above his feet that a projectile can hit him at
constexpr float WAIT_AT = 7;        ///< tiles: further off he walks towards the boss
constexpr float OVER_BOSS = 0.4f;   ///< tiles: this close above the boss's middle he drops straight
/// Vertical speed below which a hero off the ground rides on the boss.
constexpr float RIDING = 0.01f;
constexpr int JUMP_HOLD = 10;         ///< frames the jump key stays down
constexpr int SHOT_PERIOD = 12;       ///< frames between presses of the shot key
constexpr float AIRBORNE = 0.1f;      ///< vertical speed of a boss that has left the ground
constexpr float LANDING_CLEAR = 3.5f; ///< tiles from a boss's landing point that he keeps clear of
constexpr float GRAVITY = 9.81f;      ///< units per second squared, before a body's own gravity scale
constexpr float LOB_CLEAR = 1.5f;     ///< tiles from where a lobbed shot comes down that he keeps clear of
constexpr float EDGE_ROOM = 3;        ///< tiles from the view's edge he needs to get off a boss that way

const GameObject* liveBossNear(const GameObject& hero, float range) {
    const float x = hero.transform().position().x;
    const GameObject* nearest = nullptr;
    for (const GameObject* enemy : GameObject::findGameObjectsWithTag("Enemy")) {
        const auto* base = enemy->getComponent<EnemyControllerBase>();
        const float away = std::fabs(enemy->transform().position().x - x);
        if (!base || !base->isBoss || base->isDead() || away > range) continue;
        if (!nearest || away < std::fabs(nearest->transform().position().x - x)) nearest = enemy;
    }
    return nearest;
}

bool lobbed(const Rigidbody2D& body) {
    return !body.isKinematic() && body.gravityScale() > 0;
}

/// A straight shot (orb, fire) close and on its way to him at a height that hits him: he jumps it.
bool shotComing(const GameObject& hero) {
    const Vec3 feet = hero.transform().position();
    for (const GameObject* enemy : GameObject::findGameObjectsWithTag("Enemy")) {
        if (!enemy->getComponent<EnemyBossBullet>()) continue;
        const Vec3 at = enemy->transform().position();
        const auto* body = enemy->getComponent<Rigidbody2D>();
        if (!body || lobbed(*body)) continue;
        const bool towards = (at.x - feet.x) * body->velocity().x < 0;
        if (towards && std::fabs(at.x - feet.x) < SHOT_CLOSE && at.y - feet.y < SHOT_HEIGHT &&
            at.y > feet.y - 1)
            return true;
    }
    return false;
}

/// The way to step out from under a lobbed shot that will come down near him, or 0: a jump would meet
/// it in the air, so he walks away from where it comes down.
float lobComing(const GameObject& hero) {
    const Vec3 feet = hero.transform().position();
    for (const GameObject* enemy : GameObject::findGameObjectsWithTag("Enemy")) {
        if (!enemy->getComponent<EnemyBossBullet>()) continue;
        const auto* body = enemy->getComponent<Rigidbody2D>();
        if (!body || !lobbed(*body)) continue;
        const Vec3 at = enemy->transform().position();
        const Vec2 v = body->velocity();
        const float g = GRAVITY * body->gravityScale();
        const float drop = std::max(0.0f, at.y - feet.y);
        const float fallTime = (v.y + std::sqrt(v.y * v.y + 2 * g * drop)) / g;
        const float landing = at.x + v.x * fallTime - feet.x;
        if (std::fabs(landing) < LOB_CLEAR && (at.x - feet.x) * v.x < 0) return landing != 0 ? -landing : v.x;
    }
    return 0;
}

/// False while he could shoot the boss but faces away from it: his shots fly the way he faces.
bool shootsAt(const GameObject& hero, const GameObject& boss, float towards) {
    const auto* controller = hero.getComponent<PlayerController>();
    const auto* base = boss.getComponent<EnemyControllerBase>();
    if (!controller || !base || !controller->canShot || !base->isKillableByBullet) return true;
    return (towards < 0) == controller->isFlipped();
}
} // namespace

bool AutoplayBossFight::steer(Input& input, const GameObject& hero, bool standing) {
    const GameObject* boss = liveBossNear(hero, m_fighting ? KEEP_FIGHTING : FIGHT_RANGE);
    if (!boss) {
        if (m_fighting) {
            input.setKey(Key::Left, false);
            input.setKey(Key::Space, false);
            input.setKey(Key::Right, true);
            input.setKey(Key::Z, true);
            m_fighting = false;
        }
        return false;
    }
    const bool starting = !m_fighting;
    if (starting) {
        input.setKey(Key::Right, false);
        input.setKey(Key::Z, false);
        input.setKey(Key::Space, false);
        m_fighting = true;
    }
    ++m_frame;
    // A boss wakes when it comes into view: he walks on until then.
    if (const auto* base = boss->getComponent<EnemyControllerBase>(); base && !base->started) {
        face(input, hero, boss->transform().position().x - hero.transform().position().x);
        return true;
    }
    if (const auto* swoop = boss->getComponent<EnemyBoss6>()) {
        m_swoop.steer(input, hero, *boss, *swoop, standing);
        return true;
    }
    if (m_frame - m_jumpFrame == JUMP_HOLD) input.setKey(Key::Space, false);
    const bool inTheAir = dodgeLanding(input, hero, *boss, starting);
    if (const float away = lobComing(hero); away != 0 && standing) {
        face(input, hero, away);
        return true;
    }
    shoot(input);
    if (inTheAir) return true;
    if (standing)
        jumpOrWait(input, hero, *boss, standing);
    else
        fall(input, hero, *boss);
    return true;
}

// A boss in the air comes down where its leap takes it; when that is near him, he runs the other way
// under it, towards where it leapt from. Returns true while the boss is in the air.
bool AutoplayBossFight::dodgeLanding(Input& input, const GameObject& hero, const GameObject& boss,
                                     bool starting) {
    const auto* body = boss.getComponent<Rigidbody2D>();
    if (!body || body->isKinematic()) return false;
    const Vec2 v = body->velocity();
    const float y = boss.transform().position().y;
    // It stands on the floor at the lowest height it was seen at; at the top of a leap it is still.
    if (starting || y < m_bossRestY) m_bossRestY = y;
    if (std::fabs(v.y) < AIRBORNE && y < m_bossRestY + AIRBORNE) return false;
    const float g = GRAVITY * body->gravityScale();
    const float fallTime = (v.y + std::sqrt(std::max(0.0f, v.y * v.y + 2 * g * (y - m_bossRestY)))) / g;
    const float landing = boss.transform().position().x + v.x * fallTime;
    // Out of the way of its landing he waits for it: a jump now could meet it in the air.
    face(input, hero, std::fabs(landing - hero.transform().position().x) > LANDING_CLEAR ? 0 : -v.x);
    return true;
}

void AutoplayBossFight::jumpOrWait(Input& input, const GameObject& hero, const GameObject& boss,
                                   bool standing) {
    const float towards = boss.transform().position().x - hero.transform().position().x;
    const bool canJump = standing && m_frame - m_jumpFrame > JUMP_HOLD;
    if (canJump && (std::fabs(towards) < BOSS_CLOSE || shotComing(hero))) {
        face(input, hero, 0);
        input.setKey(Key::Space, true);
        m_jumpFrame = m_frame;
        return;
    }
    face(input, hero, std::fabs(towards) > WAIT_AT || !shootsAt(hero, boss, towards) ? towards : 0);
}

// On the way down he steers over the boss's middle, so that he lands on its head; while it blinks, or
// when he rides on its back (where he cannot jump), he gets off behind it.
void AutoplayBossFight::fall(Input& input, const GameObject& hero, const GameObject& boss) {
    const auto* body = hero.getComponent<Rigidbody2D>();
    const auto* base = boss.getComponent<EnemyControllerBase>();
    const float vy = body ? body->velocity().y : 0;
    const float towards = boss.transform().position().x - hero.transform().position().x;
    if (base && (base->GetProtected() || std::fabs(vy) < RIDING)) {
        // Behind it, unless the view's edge leaves no room there: the boss turns there and comes back.
        // The left edge is measured from the boss: measured from him, there the choice flipped with
        // every step he took and held him on the boss's back.
        const GameManager& game = GameManager::Instance();
        const float x = hero.transform().position().x;
        const bool roomOnTheLeft = boss.transform().position().x - game.mapBoundsMin > EDGE_ROOM;
        const bool roomOnTheRight = game.mapBoundsMax - x > EDGE_ROOM;
        const bool left = base->isFlipped() ? roomOnTheLeft : !roomOnTheRight;
        face(input, hero, left ? -1.0f : 1.0f);
        return;
    }
    if (vy >= 0) {
        face(input, hero, 0);
    } else {
        face(input, hero, std::fabs(towards) > OVER_BOSS ? towards : 0);
    }
}

void AutoplayBossFight::shoot(Input& input) {
    if (m_frame % SHOT_PERIOD == 0) input.setKey(Key::Z, true);
    if (m_frame % SHOT_PERIOD == 1) input.setKey(Key::Z, false);
}

// Walks towards `towards` (a signed distance); 0 lets both keys go. The hero starts walking when a key
// goes down, and a bounce or a landing can stop him with the key still held: then the key is let go for
// a frame, to be pressed again in the next.
void AutoplayBossFight::face(Input& input, const GameObject& hero, float towards) {
    const auto* body = hero.getComponent<Rigidbody2D>();
    const bool moving = body && body->velocity().x * towards > 0;
    const bool held = towards < 0 ? input.held(Key::Left) : input.held(Key::Right);
    const bool press = towards != 0 && (moving || !held);
    input.setKey(Key::Left, press && towards < 0);
    input.setKey(Key::Right, press && towards > 0);
}
