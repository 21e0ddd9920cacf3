#include "objects/MovingPlatformZigZag.hpp"

#include "platform/core/GameObject.hpp"

namespace {
/// The speed along each axis of a leg.
constexpr float LEG_SPEED = 6;

/// One turn of the path: while on leg `from`, strictly between `initY + low × D` and
/// `initY + (low + 1) × D`, the platform turns and snaps to the right x when `right`.
struct Turn {
    int from;
    int low;
    bool right;
};

constexpr Turn TURNS[] = {
    {0, 1, true}, {1, 2, false}, {2, 3, true}, {3, 4, false},
    {4, 2, true}, {5, 1, false}, {6, 0, true}, {7, -1, false},
};
constexpr int TOP_TURN = 3;
constexpr int BOTTOM_TURN = 7;
} // namespace

void MovingPlatformZigZag::Init() {
    const Vec3 at = transform().position();
    transform().setPosition({at.x - distance / 2, at.y, 0});
    initX = at.x - distance / 2;
    initY = at.y;
}

void MovingPlatformZigZag::StartMovement() {
    setVelocity({LEG_SPEED, LEG_SPEED});
}

void MovingPlatformZigZag::stepUpdate() {
    if (started) turnAtLegEnd(transform().position().y);
}

void MovingPlatformZigZag::turnAtLegEnd(float y) {
    for (const Turn& t : TURNS) {
        const float low = initY + static_cast<float>(t.low) * distance;
        if (direction != t.from || y <= low || y >= low + distance) continue;
        const Vec2 v = velocity();
        if (t.from == BOTTOM_TURN) {
            setVelocity({-v.x, -v.y});
            goUp = true;
        } else {
            setVelocity({-v.x, v.y});
            if (t.from == TOP_TURN) {
                ChangeVerticalVelocity();
                goUp = false;
            }
        }
        turn(t.right ? initX + distance : initX, (t.from + 1) % 8);
        return;
    }
}

void MovingPlatformZigZag::turn(float snapX, int next) {
    direction = next;
    const Vec3 at = transform().position();
    transform().setPosition({snapX, at.y, at.z});
}
