#pragma once

#include "EnemyWorld.hpp"

#include "player/PlayerController.hpp"

namespace enemytest {

/// The hero from his template standing on the ground that the test laid, after he has landed and
/// settled (his first steps may move him a little from `x`; read his position afterwards).
inline PlayerController& heroOnGround(EnemyWorld& world, float x) {
    GameObject* object = Templates::instantiate("playerPrefab", {x, GROUND_TOP + 0.5f, 0});
    world.frames(1);
    auto& hero = *object->getComponent<PlayerController>();
    world.runUntil([&] { return hero.rigid->velocity().y == 0; }, 2);
    world.seconds(0.5f);
    return hero;
}

/// Something the game state takes for the hero: an object with a kinematic body whose velocity the
/// test sets, for kinds that read only the hero's position and speed.
inline Rigidbody2D& heroStandIn(Vec3 at) {
    GameObject& object = GameObject::create("Hero");
    object.transform().setPosition(at);
    GameManager::Instance().player = &object;
    return object.addComponent<Rigidbody2D>(BodyType::Kinematic);
}

} // namespace enemytest
