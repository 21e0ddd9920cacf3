#pragma once

#include "platform/core/Behaviour.hpp"

class BoxCollider2D;
class Collider2D;
class GameObject;

/// The mushroom's side trigger: a little wider and lower than the mushroom, so that it meets walls
/// before the mushroom does but never the ground; passes what it meets to the mushroom and takes the
/// mushroom along when removed.
class Mushroom_Trigger : public Behaviour {
public:
    /// The mushroom object.
    GameObject* parent = nullptr;
    /// This object's trigger box.
    BoxCollider2D* coll = nullptr;

    void start() override;
    void onTriggerEnter(Collider2D& other) override;
    void onDestroy() override;
};
