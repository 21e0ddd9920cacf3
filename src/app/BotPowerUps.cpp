#include "app/BotPowerUps.hpp"

#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"

#include <cmath>

namespace {
constexpr int FULL_POWER = 3;     ///< the fire power
constexpr float ITEM_NEAR = 8;    ///< tiles within which a mushroom or flower is gone for
constexpr float ITEM_HIGH = 1.2f; ///< tiles above his feet from which an item stands on a block
constexpr float RUN_UP = 1.8f;    ///< tiles left of a flower on a block he jumps from
constexpr float ON_SPOT = 0.3f;   ///< tiles off a spot that count as on it

bool armed() {
    const PlayerController* controller = GameManager::Instance().playerController;
    return !controller || controller->GetLifesCount() >= FULL_POWER;
}
} // namespace

bool BotPowerUps::steer(Input& input, const GameObject& hero, bool standing) {
    m_moves.tick(input);
    const bool castle = GameObject::findGameObjectsWithTag("FinishFlag").empty();
    if (castle && !armed() &&
        (takeItem(input, hero, standing) ||
         m_moves.strikeBlock(input, hero, standing, Enums::BonusType::Mushroom))) {
        m_steering = true;
        return true;
    }
    if (m_steering) {
        input.setKey(Key::Left, false);
        input.setKey(Key::Right, true);
        input.setKey(Key::Z, true);
        m_steering = false;
    }
    return false;
}

// The mushroom walks on the ground: he walks into it. The flower stays on its block: he jumps onto the
// block from a little way left of it.
bool BotPowerUps::takeItem(Input& input, const GameObject& hero, bool standing) {
    const Vec3 feet = hero.transform().position();
    const GameObject* item = BotMoves::nearest("Mushroom", feet, ITEM_NEAR);
    if (!item) return false;
    const Vec3 at = item->transform().position();
    if (at.y - feet.y < ITEM_HIGH || !standing) {
        BotMoves::walk(input, at.x - feet.x);
        return true;
    }
    const float spot = at.x - RUN_UP - feet.x;
    if (std::fabs(spot) > ON_SPOT) {
        BotMoves::walk(input, spot);
    } else {
        BotMoves::walk(input, 1);
        m_moves.jump(input);
    }
    return true;
}
