#include "app/BotMoves.hpp"

#include "objects/Block_Bonus.hpp"

#include "platform/core/GameObject.hpp"

#include <cmath>

namespace {
constexpr int JUMP_HOLD = 20;      ///< frames the jump key stays down
constexpr float BLOCK_AHEAD = 6;   ///< tiles ahead within which a block is struck
constexpr float BLOCK_LOW = 2;     ///< tiles above his feet: the block's lowest height
constexpr float BLOCK_HIGH = 5.5f; ///< and its highest, within a jump's reach
constexpr float UNDER = 0.2f;      ///< tiles off the block's middle that count as under it
constexpr float STEP_OFF = 3.5f;   ///< tiles left of a block's middle where he steps off the blocks
} // namespace

void BotMoves::tick(Input& input) {
    ++m_frame;
    if (m_frame - m_jumpFrame == JUMP_HOLD) input.setKey(Key::Space, false);
}

void BotMoves::jump(Input& input) {
    if (m_frame - m_jumpFrame <= JUMP_HOLD) return;
    input.setKey(Key::Space, true);
    m_jumpFrame = m_frame;
}

void BotMoves::walk(Input& input, float towards) {
    input.setKey(Key::Z, false);
    input.setKey(Key::Left, towards < 0);
    input.setKey(Key::Right, towards > 0);
}

bool BotMoves::strikeBlock(Input& input, const GameObject& hero, bool standing, Enums::BonusType type) {
    const Vec3 feet = hero.transform().position();
    const GameObject* block = blockHolding(type, feet, UNDER * 2, BLOCK_AHEAD);
    if (!block) return false;
    const float above = block->transform().position().y - feet.y;
    if (above < BLOCK_LOW || above > BLOCK_HIGH) return false;
    strike(input, hero, *block, standing);
    return true;
}

void BotMoves::strike(Input& input, const GameObject& hero, const GameObject& block, bool standing) {
    const Vec3 feet = hero.transform().position();
    const Vec3 at = block.transform().position();
    const float ahead = at.x - feet.x;
    if (feet.y > at.y) {
        // On the block or over it: off its left side first, to come at it from below.
        walk(input, ahead - STEP_OFF);
    } else if (std::fabs(ahead) > UNDER) {
        walk(input, ahead);
    } else {
        walk(input, 0);
        if (standing) jump(input);
    }
}

const GameObject* BotMoves::blockHolding(Enums::BonusType type, Vec3 from, float behind, float ahead) {
    for (const GameObject* trigger : GameObject::findGameObjectsWithTag("BlockTrigger")) {
        const GameObject* block = trigger->parent();
        const auto* bonus = block ? block->getComponent<Block_Bonus>() : nullptr;
        if (!bonus || !bonus->active || bonus->type != type) continue;
        const float away = block->transform().position().x - from.x;
        if (away >= -behind && away <= ahead) return block;
    }
    return nullptr;
}

const GameObject* BotMoves::nearest(const char* tag, Vec3 from, float range) {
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
