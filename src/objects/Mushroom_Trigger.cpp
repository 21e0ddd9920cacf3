#include "objects/Mushroom_Trigger.hpp"

#include "objects/MushroomBonus.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"

namespace {
/// Share of the mushroom's height that the side trigger covers.
constexpr float HEIGHT_SHARE = 0.8f;
/// How far the side trigger reaches beyond the mushroom's box on each side. An overlap is reported a
/// physics step after it begins; a trigger only as wide as the box would meet a wall when the box
/// already stands still against it, and a mushroom at rest counts as stuck and vanishes. Walking two
/// steps (0.2) fits in this reach.
constexpr float WALL_REACH = 0.25f;
} // namespace

void Mushroom_Trigger::start() {
    coll = gameObject().getComponent<BoxCollider2D>();
    const BoxCollider2D* body = parent ? parent->getComponent<BoxCollider2D>() : nullptr;
    if (!coll || !body) return;
    coll->setSize({body->size().x + 2 * WALL_REACH, body->size().y * HEIGHT_SHARE});
    coll->setOffset(body->offset());
}

void Mushroom_Trigger::onTriggerEnter(Collider2D& other) {
    if (auto* mushroom = parent ? parent->getComponent<MushroomBonus>() : nullptr)
        mushroom->TriggerEnter2D(other);
}

void Mushroom_Trigger::onDestroy() {
    if (parent && !parent->isDestroyed()) destroy(parent);
}
