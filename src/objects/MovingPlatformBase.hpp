#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;
class Rigidbody2D;

/// What every moving platform shares. For now it carries its fields; the movement comes later.
class MovingPlatformBase : public Behaviour {
public:
    bool collidesWithPlayer = false;
    Rigidbody2D* playerRigid = nullptr;
    GameObject* player = nullptr;
    Rigidbody2D* rigid = nullptr;
    bool goUp = true;
    bool goRight = true;
    float lastXPos = 0;
    bool firstChange = true;
    bool started = false;
};
