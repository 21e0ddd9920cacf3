/*
 * Gives a piece its look and its throw once, then checks its height each frame and deletes it
 * after the fall.
 */
#include "objects/DestroyBlockTile.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

namespace {
/// Below this height nothing of the level remains.
constexpr float FALLEN_Y = -14;
} // namespace

// Must be called after creation, since the piece has no throw of its own; without a rigid body
// only the sprite is set.
void DestroyBlockTile::begin(Vec2 vel, float angVel, const Sprite* spr) {
    if (auto* render = gameObject().getComponent<SpriteRenderer>()) render->setSprite(spr);
    if (auto* rigid = gameObject().getComponent<Rigidbody2D>()) {
        rigid->setVelocity(vel);
        rigid->setAngularVelocity(angVel);
    }
}

void DestroyBlockTile::update() {
    if (transform().position().y <= FALLEN_Y) destroy(&gameObject());
}
