#include "app/BotPowerUps.hpp"

#include "config/Enums.hpp"
#include "config/GameManager.hpp"
#include "objects/Block_Bonus.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"

#include <cmath>

namespace {
constexpr int FULL_POWER = 3;      ///< the fire power
constexpr float BLOCK_AHEAD = 6;   ///< tiles ahead within which a mushroom block is struck
constexpr float BLOCK_LOW = 2;     ///< tiles above his feet: the block's lowest height
constexpr float BLOCK_HIGH = 5.5f; ///< and its highest, within a jump's reach
constexpr float ITEM_NEAR = 8;     ///< tiles within which a mushroom or flower is gone for
constexpr float ITEM_HIGH = 1.2f;  ///< tiles above his feet from which an item stands on a block
constexpr float UNDER = 0.2f;      ///< tiles off the block's middle that count as under it
constexpr float RUN_UP = 1.8f;     ///< tiles left of a flower on a block he jumps from
constexpr float ON_SPOT = 0.3f;    ///< tiles off a spot that count as on it
constexpr int JUMP_HOLD = 20;      ///< frames the jump key stays down

bool armed() {
    const PlayerController* controller = GameManager::Instance().playerController;
    return !controller || controller->GetLifesCount() >= FULL_POWER;
}

/// The nearest object tagged `tag` within `range` tiles of `from`, or nullptr.
const GameObject* nearest(const char* tag, Vec3 from, float range) {
    const GameObject* found = nullptr;
    float best = range;
    for (const GameObject* object : GameObject::findGameObjectsWithTag(tag)) {
        const float away = std::fabs(object->transform().position().x - from.x);
        if (away < best) {
            best = away;
            found = object;
        }
    }
    return found;
}
} // namespace

bool BotPowerUps::steer(Input& input, const GameObject& hero, bool standing) {
    ++m_frame;
    if (m_frame - m_jumpFrame == JUMP_HOLD) input.setKey(Key::Space, false);
    const bool castle = GameObject::findGameObjectsWithTag("FinishFlag").empty();
    if (castle && !armed() && (takeItem(input, hero, standing) || strikeBlock(input, hero, standing))) {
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
    const GameObject* item = nearest("Mushroom", feet, ITEM_NEAR);
    if (!item) return false;
    const Vec3 at = item->transform().position();
    if (at.y - feet.y < ITEM_HIGH || !standing) {
        walk(input, at.x - feet.x);
        return true;
    }
    const float spot = at.x - RUN_UP - feet.x;
    if (std::fabs(spot) > ON_SPOT) {
        walk(input, spot);
    } else {
        walk(input, 1);
        jump(input);
    }
    return true;
}

bool BotPowerUps::strikeBlock(Input& input, const GameObject& hero, bool standing) {
    const Vec3 feet = hero.transform().position();
    for (const GameObject* trigger : GameObject::findGameObjectsWithTag("BlockTrigger")) {
        const GameObject* block = trigger->parent();
        const auto* bonus = block ? block->getComponent<Block_Bonus>() : nullptr;
        if (!bonus || !bonus->active || bonus->type != Enums::BonusType::Mushroom) continue;
        const Vec3 at = block->transform().position();
        const float ahead = at.x - feet.x;
        const float above = at.y - feet.y;
        if (ahead < -UNDER * 2 || ahead > BLOCK_AHEAD || above < BLOCK_LOW || above > BLOCK_HIGH) continue;
        if (std::fabs(ahead) > UNDER) {
            walk(input, ahead);
        } else {
            walk(input, 0);
            if (standing) jump(input);
        }
        return true;
    }
    return false;
}

void BotPowerUps::jump(Input& input) {
    if (m_frame - m_jumpFrame <= JUMP_HOLD) return;
    input.setKey(Key::Space, true);
    m_jumpFrame = m_frame;
}

// Walks towards `towards` (a signed distance), without running; 0 lets both keys go.
void BotPowerUps::walk(Input& input, float towards) {
    input.setKey(Key::Z, false);
    input.setKey(Key::Left, towards < 0);
    input.setKey(Key::Right, towards > 0);
}
