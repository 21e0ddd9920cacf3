/*
 * Takes the mushroom through stages chained by callable names: the tween in `awake` lifts it and
 * calls `Activate`, which switches the boxes on and schedules `ActivateInvoke`, which hands it to
 * physics with a sideways velocity. From then on `TriggerEnter2D` changes that velocity on
 * contact, and `update` removes the mushroom when it stops or falls out. `started` keeps the
 * motionless body of the earlier stages from counting as stuck.
 */
#include "objects/MushroomBonus.hpp"

#include "audio/GameMusicManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/tween/Tween.hpp"

namespace {
constexpr float RISE = 1.62f;
constexpr float RISE_SECONDS = 1;
constexpr float WALK_DELAY = 0.1f;
constexpr float HOP_VELOCITY = 9;
/// Below this height nothing of the level remains.
constexpr float FALLEN_Y = -14;
constexpr int WALKING_ORDER = 5;
} // namespace

MushroomBonus::MushroomBonus() {
    // The tween and `invoke` find these by name, so the strings must match the ones passed below.
    callable("Activate", [this] { Activate(); });
    callable("ActivateInvoke", [this] { ActivateInvoke(); });
}

void MushroomBonus::awake() {
    playLevelSound(&GameMusicManager::PlayMushroomAppearSound);
    rigid = gameObject().getComponent<Rigidbody2D>();
    coll = gameObject().getComponent<BoxCollider2D>();
    if (child) collider2 = child->getComponent<BoxCollider2D>();
    Tween::moveY(gameObject(), transform().position().y + RISE, RISE_SECONDS)
        .ease(Ease::linear)
        .onComplete("Activate");
}

void MushroomBonus::Activate() {
    if (auto* render = gameObject().getComponent<SpriteRenderer>()) {
        render->setSortingLayerName("Default");
        render->setSortingOrder(WALKING_ORDER);
    }
    if (coll) coll->setEnabled(true);
    if (collider2) collider2->setEnabled(true);
    invoke("ActivateInvoke", WALK_DELAY);
}

void MushroomBonus::ActivateInvoke() {
    if (!rigid) return;
    rigid->setBodyType(BodyType::Dynamic);
    rigid->setVelocity({velocity, 0});
    started = true;
}

void MushroomBonus::update() {
    // Both components must be 0: at the top of a hop y is 0 too, but x is still 5 or -5.
    const bool stuck = started && rigid && rigid->velocity() == Vec2{0, 0};
    if (stuck || transform().position().y <= FALLEN_Y) destroy(&gameObject());
}

void MushroomBonus::TriggerEnter2D(Collider2D& other) {
    if (!rigid) return;
    const Vec2 current = rigid->velocity();
    if (other.compareTag("Physics")) {
        // With `velocity` 5 the first wall sets x to -5 and the second to 5; y is kept, so a fall
        // goes on.
        rigid->setVelocity({goRight ? -velocity : velocity, current.y});
        goRight = !goRight;
    } else if (other.compareTag("BlockTrigger") && current.y == 0) {
        // Away from the block's centre: over a block at x 10, a mushroom at 10.3 hops right, one
        // at exactly 10 left.
        const bool right = transform().position().x > other.gameObject().transform().position().x;
        rigid->setVelocity({right ? velocity : -velocity, HOP_VELOCITY});
    }
}
