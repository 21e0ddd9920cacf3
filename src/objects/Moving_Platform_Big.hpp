#pragma once

#include "objects/MovingPlatformBase.hpp"

#include <array>

/// One of the ring's four platforms: once its `PlatformQuad` starts it, it runs clockwise around an
/// octagon of radius `distance` about the ring's centre, snapping to each corner it passes.
class Moving_Platform_Big : public MovingPlatformBase {
public:
    GameObject* parent = nullptr;
    float y_init = 0;
    float x_init = 0;
    float distance = 6.25f;
    float velocity = 7;
    /// Which corner it starts at: 0 left, 1 top, 2 right, 3 bottom.
    int index = 0;
    /// The corner it is heading for, 0 to 7 clockwise from the upper left.
    int direction = 0;
    bool sta = false;
    std::array<float, 4> velX{};
    std::array<float, 4> velY{};

    void Init() override;
    void stepUpdate() override;
    void StartRotation();

private:
    Vec3 centre() const;
    /// Position relative to the ring's centre.
    Vec2 localPosition() const;
    bool passedCorner(Vec2 at) const;
    void turnAtCorner();
};
