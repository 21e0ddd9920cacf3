#pragma once

#include "platform/core/Behaviour.hpp"

class BoxCollider2D;
class Collider2D;
class GameObject;
class Rigidbody2D;

/// The mushroom out of a block: rises out of it, then walks, turning at walls and hopping when the
/// block under it is struck. Carried by the tween while it rises, it walks as a dynamic body.
class MushroomBonus : public Behaviour {
public:
    MushroomBonus();

    /// The child carrying the side trigger (`Mushroom_Trigger`).
    GameObject* child = nullptr;
    /// Walking speed, units per second.
    float velocity = 5;
    /// The mushroom's own box; disabled on the template until it has risen.
    BoxCollider2D* coll = nullptr;
    /// The side trigger's box; disabled on the template until it has risen.
    BoxCollider2D* collider2 = nullptr;
    Rigidbody2D* rigid = nullptr;
    /// The direction used at the next wall.
    bool goRight = true;
    /// Set once the mushroom walks.
    bool started = false;

    void awake() override;
    void update() override;
    /// A collider entered the side trigger: walls turn it, a struck block under it makes it hop.
    void TriggerEnter2D(Collider2D& other);
    /// End of the rise: the colliders come on and the walk starts 0.1 s later.
    void Activate();
    void ActivateInvoke();
};
