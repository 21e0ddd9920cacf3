#pragma once

#include "platform/core/Behaviour.hpp"

#include <vector>

class GameObject;
class Moving_Platform_Big;

/// The ring's centre: once the camera comes within a view width, its four platforms start circling.
class PlatformQuad : public Behaviour {
public:
    GameObject* player = nullptr;
    std::vector<Moving_Platform_Big*> smalls;
    bool started = false;

    void start() override;
    void update() override;
};
