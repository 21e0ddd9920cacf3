#pragma once

#include "platform/core/Behaviour.hpp"

#include <vector>

class GameObject;
class MovingPlatformVerticalMultiSub;

/// The sinking column: once the camera comes within a view width, every platform of the column
/// starts sinking; each that leaves at the bottom comes back above the top one.
class MovingPlatformVerticalMultiMain : public Behaviour {
public:
    GameObject* player = nullptr;
    std::vector<MovingPlatformVerticalMultiSub*> smalls;
    bool started = false;
    /// The platform at the top of the column.
    MovingPlatformVerticalMultiSub* last = nullptr;

    void start() override;
    void update() override;
};
