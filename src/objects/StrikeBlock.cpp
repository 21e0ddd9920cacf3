/*
 * Supplies the parts a derived block combines in its own `TriggerEnter2D`: a test of the collider,
 * the bounce of the sprite and the release of an item. `start` must run before a bounce, since it
 * finds the sprite child and fills `path`. The hero's state is read from `GameManager` at each
 * strike, not stored.
 */
#include "objects/StrikeBlock.hpp"

#include "config/GameManager.hpp"
#include "objects/Baloon_Bonus_Block.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Templates.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"
#include "player/PlayerController.hpp"

namespace {
constexpr float BOUNCE_HEIGHT = 0.3f;
constexpr float BOUNCE_SECONDS = 0.3f;
/// Balloons start their glide at this height.
constexpr float BALOON_START_Y = 14;
} // namespace

void StrikeBlock::start() {
    if (Transform* sprite = transform().find("Bonus_Block_Object")) {
        child = &sprite->gameObject();
        render = child->getComponent<SpriteRenderer>();
    }
    const Vec3 at = transform().position();
    // Taken from the block's position at this moment: at y 3 the points are 3.3 and 3. Moving the
    // block later does not change them.
    path = {{at.x, at.y + BOUNCE_HEIGHT, at.z}, at};
}

bool StrikeBlock::isStrike(const Collider2D& other, bool mustRise) const {
    if (!active || !other.compareTag("PlayerHead")) return false;
    const PlayerController* hero = GameManager::Instance().playerController;
    if (!hero || hero->GetDead() || !hero->rigid) return false;
    const float up = hero->rigid->velocity().y;
    // At the top of a jump the speed is 0, which counts only without `mustRise`; a falling head,
    // say at -2, is refused either way.
    return mustRise ? up > 0 : up >= 0;
}

void StrikeBlock::bounce() {
    if (child) Tween::path(*child, path, BOUNCE_SECONDS).ease(Ease::linear);
}

void StrikeBlock::createItem(Enums::BonusType type) const {
    const Vec3 at = transform().position();
    switch (type) {
    case Enums::BonusType::Coin:
        Templates::instantiate(coin, at);
        break;
    case Enums::BonusType::Diamond:
        Templates::instantiate(diamond, at);
        break;
    case Enums::BonusType::Star:
        Templates::instantiate(star, at);
        break;
    case Enums::BonusType::Mushroom: {
        const PlayerController* hero = GameManager::Instance().playerController;
        // A count of 1, or no hero at all, gives the mushroom; another count, such as 2, gives the
        // flower.
        const bool small = !hero || hero->GetLifesCount() == 1;
        Templates::instantiate(small ? mushroom : flower, at);
        break;
    }
    case Enums::BonusType::Baloon:
        // The balloon takes only its x from the block; the block's height is passed on to its
        // `start`.
        if (GameObject* item = Templates::instantiate(baloon, {at.x, BALOON_START_Y, 0}))
            if (auto* glide = item->getComponent<Baloon_Bonus_Block>()) glide->start(at.y);
        break;
    }
}
