#include "app/AutoplayBot.hpp"

#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"
#include "templates/GameLayers.hpp"

#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/Physics2D.hpp"
#include "platform/core/Time.hpp"

#include <cmath>

namespace {
constexpr int JUMP_HOLD = 20;       ///< frames the jump key stays down
constexpr int WALL_FRAMES = 3;      ///< frames without progress on the ground: jump
constexpr int STUCK_FRAMES = 20;    ///< frames without progress in the air: back off
constexpr int BACK_OFF_FRAMES = 10; ///< frames of running left
constexpr float PROGRESS = 0.05f;   ///< tiles that count as getting further
constexpr float HALF_WIDTH = 0.5f;  ///< tiles from his feet to his front, a little more
constexpr float MOVED = 5;          ///< tiles in a frame: he was put elsewhere, in or out of the bonus area
// Tiles ahead of his feet: jumping sooner or later at the long pit of level 3 hits the platform over it.
constexpr float LOOK_AHEAD = 3;
/// An enemy this close ahead (tiles) and about his height is jumped over, or stomped on the way down.
constexpr float ENEMY_AHEAD = 3;
constexpr float ENEMY_HEIGHT = 1.5f;

bool enemyAhead(Vec3 feet) {
    for (const GameObject* enemy : GameObject::findGameObjectsWithTag("Enemy")) {
        const Vec3 at = enemy->transform().position();
        const float ahead = at.x - feet.x;
        if (ahead > 0 && ahead < ENEMY_AHEAD && std::fabs(at.y - feet.y) < ENEMY_HEIGHT) return true;
    }
    return false;
}
} // namespace

void AutoplayBot::pollEvents(Engine& engine) {
    m_inner.pollEvents(engine);
    const GameManager& game = GameManager::Instance();
    if (!game.gameStarted || !game.player || Time::timeScale() == 0) return;
    if (!m_novice) {
        steer(engine.input(), *game.player);
    } else {
        m_wanted.beginFrame();
        steer(m_wanted, *game.player);
        m_novice->pass(m_wanted, engine.input());
    }
    ++m_frame;
}

void AutoplayBot::run(Input& input) {
    input.setKey(Key::Right, true);
    input.setKey(Key::Z, true);
}

void AutoplayBot::steer(Input& input, const GameObject& hero) {
    const float x = hero.transform().position().x;
    if (m_frame == 0) run(input);
    // Put back on the course, he gets further from where he is now.
    if (std::fabs(x - m_lastX) > MOVED) m_furthest = x;
    m_lastX = x;
    if (x > m_furthest + PROGRESS) {
        m_furthest = x;
        m_lastProgress = m_frame;
    }
    const PlayerController* controller = GameManager::Instance().playerController;
    const bool standing = controller && controller->feetContact > 0;
    if (m_bonus.takeDoor(input, hero, standing)) {
        m_lastProgress = m_frame;
        return;
    }
    if (m_bossFight.steer(input, hero, standing)) {
        // Holding his ground against a boss is no lack of progress.
        m_lastProgress = m_frame;
        return;
    }
    if (m_powerUps.steer(input, hero, standing)) {
        // Arming himself for the boss is no lack of progress.
        m_lastProgress = m_frame;
        return;
    }
    if (m_hazards.steer(input, hero, standing) || m_landing.steer(input, hero, standing, m_hazards) ||
        m_bonus.steer(input, hero, standing)) {
        // Waiting for a hazard to pass, holding back over a pit or taking a door is no lack of progress.
        m_lastProgress = m_frame;
        return;
    }
    const int stuck = m_frame - m_lastProgress;
    if (m_backingOff) {
        if (stuck < STUCK_FRAMES + BACK_OFF_FRAMES) return;
        input.setKey(Key::Left, false);
        run(input);
        m_backingOff = false;
        m_lastProgress = m_frame;
    } else if (stuck >= STUCK_FRAMES && !standing) {
        backOff(input);
        return;
    }
    jumpIfBlocked(input, hero, standing, stuck);
}

void AutoplayBot::backOff(Input& input) {
    input.setKey(Key::Right, false);
    input.setKey(Key::Left, true);
    m_backingOff = true;
}

void AutoplayBot::jumpIfBlocked(Input& input, const GameObject& hero, bool standing, int stuck) {
    if (m_jumpHeld) {
        if (m_frame - m_jumpFrame < JUMP_HOLD) return;
        input.setKey(Key::Space, false);
        m_jumpHeld = false;
    }
    const Vec3 feet = hero.transform().position();
    const bool pitAhead =
        !Physics2D::raycast({feet.x + LOOK_AHEAD, feet.y + 0.1f}, {0, -1}, 1, BotLanding::GROUND_MASK);
    const bool wallAhead = static_cast<bool>(Physics2D::raycast({feet.x + HALF_WIDTH, feet.y + 0.3f}, {1, 0},
                                                                LOOK_AHEAD, BotLanding::GROUND_MASK));
    if (standing && (pitAhead || wallAhead || stuck >= WALL_FRAMES || enemyAhead(feet))) {
        input.setKey(Key::Space, true);
        m_jumpHeld = true;
        m_jumpFrame = m_frame;
    }
}
