#include "enemies/EnemySaw.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

#include <cmath>

void EnemySaw::update() {
    if (Time::timeScale() == 0) return;
    Transform& t = transform();
    Vec3 angles = t.localEulerAngles();
    // Kept within one turn so that hours of spinning lose no precision.
    angles.z = std::fmod(angles.z + rotateAngle, 360.0f);
    t.setLocalEulerAngles(angles);
}
