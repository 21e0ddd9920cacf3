#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;
class LineRenderer;

/// An arm of the ring: a line from the centre to one of its platforms, redrawn every frame.
class PlatformQuadLine : public Behaviour {
public:
    GameObject* platform = nullptr;
    GameObject* parent = nullptr;
    LineRenderer* line = nullptr;

    void start() override;
    void update() override;
};
