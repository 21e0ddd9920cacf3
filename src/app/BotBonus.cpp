#include "app/BotBonus.hpp"

#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"

#include <cmath>
#include <cstdio>

namespace {
constexpr float DOOR_AHEAD = 6;   ///< tiles ahead of a pipe's middle where he slows for it
constexpr float DOOR_BEHIND = 3;  ///< tiles past it from which he walks back onto it
constexpr float ON_PIPE = 0.25f;  ///< tiles off the pipe's middle that count as on it
constexpr float TOP_BELOW = 0.3f; ///< tiles under the pipe's top where his feet count as on it
constexpr float CLIMB = 2.5f;     ///< tiles from the pipe's middle where he jumps onto it
constexpr float BALLOON_NEAR = 6; ///< tiles within which a rising balloon is gone for
/// The balloon's box hangs this far left of its origin (its look's offset).
constexpr float BALLOON_LOOK_X = -0.25f;
constexpr float BESIDE_BLOCK = -1.2f; ///< tiles from the balloon's middle where he jumps for it
constexpr float CRUISE_HEIGHT = 3;    ///< where he swims through the sea, above its guards
constexpr float STILL = 1e-4f;        ///< speed under which he stands still: a squat needs him still

void releaseAll(Input& input) {
    for (Key key : {Key::Left, Key::Right, Key::Z, Key::Down, Key::Space})
        input.setKey(key, false);
}
} // namespace

bool BotBonus::takeDoor(Input& input, const GameObject& hero, bool standing) {
    m_moves.tick(input);
    const PlayerController* controller = GameManager::Instance().playerController;
    if (!controller) return false;
    if (controller->isEnteringBonus) {
        releaseAll(input);
        m_steering = true;
        return true;
    }
    const bool there = inArea(hero);
    report(there);
    const GameObject* pipe = pipeAhead(hero, there);
    if (pipe && over(hero, *pipe)) {
        takePipe(input, hero, *pipe, standing);
    } else if (there && controller->isSwimming && !pipe) {
        cruise(input, hero);
    } else if (pipe || m_visited || !takeBalloon(input, hero, standing)) {
        handBack(input);
        return false;
    }
    m_steering = true;
    return true;
}

// The run-right rules take over from a standstill: the keys go down afresh, so that he runs at once.
void BotBonus::handBack(Input& input) {
    if (!m_steering) return;
    input.setKey(Key::Down, false);
    input.setKey(Key::Left, false);
    input.setKey(Key::Right, true);
    input.setKey(Key::Z, true);
    m_steering = false;
}

// `make levels` and CI read these lines: every bonus area is proven to let him in and out.
void BotBonus::report(bool there) {
    ++m_frame;
    if (there != m_there) std::printf("bot bonus=%s frame=%d\n", there ? "entered" : "left", m_frame);
    m_there = there;
    m_visited = m_visited || there;
}

bool BotBonus::inArea(const GameObject& hero) {
    const float areaStart = GameManager::Instance().bonusMapPosition;
    return areaStart > 0 && hero.transform().position().x > areaStart;
}

bool BotBonus::over(const GameObject& hero, const GameObject& marker) {
    const Vec3 feet = hero.transform().position();
    const Vec3 top = marker.transform().position();
    return feet.y > top.y - TOP_BELOW && std::fabs(top.x - feet.x) < CLIMB;
}

bool BotBonus::steer(Input& input, const GameObject& hero, bool standing) {
    if (const GameObject* pipe = pipeAhead(hero, inArea(hero))) {
        takePipe(input, hero, *pipe, standing);
        m_steering = true;
        return true;
    }
    handBack(input);
    return false;
}

const GameObject* BotBonus::pipeAhead(const GameObject& hero, bool inArea) const {
    if (!inArea && m_visited) return nullptr;
    const Vec3 feet = hero.transform().position();
    const GameObject* marker = BotMoves::nearest(inArea ? "BonusExit" : "BonusEnter", feet, DOOR_AHEAD);
    if (!marker) return nullptr;
    const float ahead = marker->transform().position().x - feet.x;
    return ahead > -DOOR_BEHIND ? marker : nullptr;
}

// He walks onto the pipe, jumping up its side, and waits on its middle until he stands still; a squat
// key pressed while he still moves does nothing, so it is let go and pressed again.
void BotBonus::takePipe(Input& input, const GameObject& hero, const GameObject& marker, bool standing) {
    const Vec3 feet = hero.transform().position();
    const Vec3 top = marker.transform().position();
    const float ahead = top.x - feet.x;
    const bool below = feet.y < top.y - TOP_BELOW;
    const bool onTop = standing && !below;
    const PlayerController* controller = GameManager::Instance().playerController;
    if (!onTop || std::fabs(ahead) > ON_PIPE) {
        input.setKey(Key::Down, false);
        BotMoves::walk(input, ahead);
        // In the water a stroke at a time takes him up the pipe's side; above it he sinks onto it.
        if ((standing || controller->isSwimming) && below && std::fabs(ahead) < CLIMB) m_moves.jump(input);
        return;
    }
    BotMoves::walk(input, 0);
    const bool still =
        std::fabs(controller->GetXVelocity()) < STILL && std::fabs(controller->GetYVelocity()) < STILL;
    input.setKey(Key::Down, still && !input.held(Key::Down));
}

// A stroke whenever he has sunk below the cruising height; the sea's guards keep below it.
void BotBonus::cruise(Input& input, const GameObject& hero) {
    input.setKey(Key::Left, false);
    input.setKey(Key::Right, true);
    if (hero.transform().position().y < CRUISE_HEIGHT) m_moves.jump(input);
}

bool BotBonus::takeBalloon(Input& input, const GameObject& hero, bool standing) {
    const Vec3 feet = hero.transform().position();
    // He may come by in the air, over the block's height: he goes back under it.
    if (const GameObject* block =
            BotMoves::blockHolding(Enums::BonusType::Baloon, feet, BALLOON_NEAR, BALLOON_NEAR)) {
        m_moves.strike(input, hero, *block, standing);
        return true;
    }
    const GameObject* balloon = BotMoves::nearest("BonusBaloon", feet, BALLOON_NEAR);
    if (!balloon) return false;
    // Its block is right under it: he jumps from beside the block and steers over to it in the air.
    const float ahead = balloon->transform().position().x + BALLOON_LOOK_X - feet.x;
    const float spot = ahead + BESIDE_BLOCK;
    if (!standing) {
        BotMoves::walk(input, ahead);
    } else if (std::fabs(spot) > ON_PIPE) {
        BotMoves::walk(input, spot);
    } else {
        BotMoves::walk(input, 0);
        m_moves.jump(input);
    }
    return true;
}
