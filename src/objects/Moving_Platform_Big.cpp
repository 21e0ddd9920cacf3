#include "objects/Moving_Platform_Big.hpp"

#include "platform/core/GameObject.hpp"

namespace {
/// The inner corners of the octagon lie at this fraction of the radius along both axes.
constexpr float K = 2.0f / 3.0f;

/// A corner of the octagon in units of (radius, speed): where the platform snaps to and the
/// velocity it leaves with, and whether a hero on it takes that vertical speed.
struct Corner {
    Vec2 at;
    Vec2 leave;
    bool heroStep;
};

/// Indexed by the `direction` that heads for the corner.
constexpr Corner CORNERS[] = {
    {{-K, K}, {2.0f / 3, 1.0f / 3}, true},   {{0, 1}, {2.0f / 3, -1.0f / 3}, true},
    {{K, K}, {1.0f / 3, -2.0f / 3}, true},   {{1, 0}, {-1.0f / 3, -2.0f / 3}, true},
    {{K, -K}, {-2.0f / 3, -1.0f / 3}, true}, {{0, -1}, {-2.0f / 3, 1.0f / 3}, false},
    {{-K, -K}, {-1.0f / 3, 2.0f / 3}, true}, {{-1, 0}, {1.0f / 3, 2.0f / 3}, false},
};
} // namespace

void Moving_Platform_Big::Init() {
    x_init = 0;
    y_init = 0;
    direction = 2 * index;
    const float v = velocity;
    velX = {v / 3, 2 * v / 3, -v / 3, -2 * v / 3};
    velY = {2 * v / 3, -v / 3, -2 * v / 3, v / 3};
}

void Moving_Platform_Big::StartRotation() {
    setVelocity({velX[index], velY[index]});
    sta = true;
}

void Moving_Platform_Big::stepUpdate() {
    if (sta && passedCorner(localPosition())) turnAtCorner();
}

Vec3 Moving_Platform_Big::centre() const {
    return parent ? parent->transform().position() : Vec3{x_init, y_init, 0};
}

Vec2 Moving_Platform_Big::localPosition() const {
    const Vec3 at = transform().position();
    const Vec3 c = centre();
    return {at.x - c.x, at.y - c.y};
}

bool Moving_Platform_Big::passedCorner(Vec2 p) const {
    const float d = distance, k = K * distance;
    switch (direction) {
    case 1:
        return p.y > d && p.x > 0;
    case 3:
        return p.y < 0 && p.x > d;
    case 5:
        return p.y < -d && p.x < 0;
    case 7:
        return p.y > 0 && p.x < -d;
    case 0:
        return p.y > k && p.x > -k;
    case 2:
        return p.y < k && p.x > k;
    case 4:
        return p.y < -k && p.x < k;
    case 6:
        return p.y > -k && p.x < -k;
    default:
        return false;
    }
}

void Moving_Platform_Big::turnAtCorner() {
    const Corner& corner = CORNERS[direction];
    const Vec3 c = centre();
    const Vec3 from = transform().position();
    const Vec3 to{c.x + corner.at.x * distance, c.y + corner.at.y * distance, from.z};
    transform().setPosition(to);
    // The platform passed the corner by up to a step; snapped back down, it would leave a rider in
    // the air for a step, showing his jump frame.
    if (collidesWithPlayer && player && to.y < from.y)
        player->transform().setPositionY(player->transform().position().y + to.y - from.y);
    const Vec2 leave{corner.leave.x * velocity, corner.leave.y * velocity};
    setVelocity(leave);
    if (corner.heroStep) setPlayerVelocity(leave);
    direction = (direction + 1) % 8;
}
