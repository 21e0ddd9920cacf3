/*
 * Decides what an accepted strike does to the block: a held bonus comes first, then the hero's
 * size chooses between a mere bounce and shattering. Coin blocks run a timer routine that only
 * flips canCoin, which the next strike reads. Shattering throws four pieces from a template, and a
 * second routine removes the hidden block shortly afterwards.
 */
#include "objects/DestroyBlock.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "objects/DestroyBlockTile.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Templates.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "player/PlayerController.hpp"

#include <array>
#include <string>

namespace {

/// A coin block pays for this long after its first strike.
constexpr float COIN_SECONDS = 3;
/// The shattered block lingers this long, hidden, before it is removed.
constexpr float REMOVE_DELAY = 0.2f;
/// Life count from which the hero is big enough to shatter blocks.
constexpr int GROWN_LIFES = 2;

// Start values of one flying piece; the offset is measured from the block's position.
struct Piece {
    Vec2 offset;
    Vec2 velocity;
    float angularVelocity;
};
// Left and right pieces mirror each other in sideways speed and spin, and the upper pair is thrown
// faster, so the four spread apart.
constexpr std::array<Piece, 4> PIECES{{
    {{-0.5f, 0.5f}, {-2, 17}, 70},
    {{0.5f, 0.5f}, {2, 17}, -70},
    {{-0.5f, -0.5f}, {-2, 14}, 70},
    {{0.5f, -0.5f}, {2, 14}, -70},
}};

// A negative index, one past the end or an empty list all give null, so callers must handle a
// missing look.
const Sprite* lookOf(const std::vector<const Sprite*>& sprites, int index) {
    if (index < 0 || index >= static_cast<int>(sprites.size())) return nullptr;
    return sprites[static_cast<std::size_t>(index)];
}

// Without a hero the answer is true, so the block bounces instead of shattering.
bool heroIsSmall() {
    const PlayerController* hero = GameManager::Instance().playerController;
    return !hero || hero->GetLifesCount() < GROWN_LIFES;
}

} // namespace

void DestroyBlock::start() {
    StrikeBlock::start();
    // The empty look has no fallback and may stay null, whereas a missing intact look is replaced
    // by the first one.
    emptySprite = lookOf(bonusSprites, spriteType);
    const Sprite* look = lookOf(normalSprites, spriteType);
    if (!look) {
        Log::debug("breakable block: no look " + std::to_string(spriteType) + ", the first one is shown");
        look = lookOf(normalSprites, 0);
    }
    if (render && look) render->setSprite(look);
}

void DestroyBlock::TriggerEnter2D(Collider2D& other) {
    if (isStrike(other, false)) Collision();
}

void DestroyBlock::Collision() {
    if (render) render->setSortingOrder(0);
    if (hasBonus) {
        playLevelSound(&GameMusicManager::PlayHitBlockSound);
        bounce();
        instBonus();
    } else if (heroIsSmall()) {
        playLevelSound(&GameMusicManager::PlayHitBlockSound);
        bounce();
    } else {
        playLevelSound(&GameMusicManager::PlayBlockDestroySound);
        bounce();
        shatter();
        startRoutine(DestroyWithDelay());
        active = false;
    }
}

void DestroyBlock::instBonus() {
    // Anything but coins is paid once, and the block is spent with that strike.
    if (type != Enums::BonusType::Coin) {
        if (render) render->setSprite(emptySprite);
        active = false;
        createItem(type);
        return;
    }
    if (!startedTimer) {
        startedTimer = true;
        startRoutine(disableCoin());
    }
    // Strikes at 0, 1 and 2 s each pay a coin and leave the block active; the timer clears canCoin
    // at 3 s, so a strike at 5 s pays the fourth coin and empties the block.
    const bool lastCoin = !canCoin;
    createItem(Enums::BonusType::Coin);
    if (lastCoin) {
        if (render) render->setSprite(emptySprite);
        active = false;
    }
}

void DestroyBlock::shatter() {
    const Vec3 at = transform().position();
    const Sprite* look = lookOf(destroyedSprites, spriteType);
    for (const Piece& piece : PIECES) {
        GameObject* tile =
            Templates::instantiate(destroyTile, {at.x + piece.offset.x, at.y + piece.offset.y, 0});
        if (auto* flight = tile ? tile->getComponent<DestroyBlockTile>() : nullptr)
            flight->begin(piece.velocity, piece.angularVelocity, look);
    }
}

Routine DestroyBlock::DestroyWithDelay() {
    // The block disappears from view at once, while its object lives on until the wait is over.
    if (render) render->setEnabled(false);
    co_await WaitSeconds{REMOVE_DELAY};
    destroy(&gameObject());
}

Routine DestroyBlock::disableCoin() {
    co_await WaitSeconds{COIN_SECONDS};
    canCoin = false;
}
