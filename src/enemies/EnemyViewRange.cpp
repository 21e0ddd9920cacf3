/*
 * Compares the sideways distance to the main camera with a share of the view width that
 * CameraFollowPlayer stores; height plays no part.
 */
#include "enemies/EnemyViewRange.hpp"

#include "config/GameManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"

#include <cmath>

namespace {
/// Share of the view width, from the camera's centre.
constexpr float VIEW_RANGE = 0.55f;
} // namespace

bool strictlyInViewRange(const GameObject& object) {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    float distance = std::abs(camera->transform().position().x - object.transform().position().x);
    // A width of 20 puts the limit at 11, one unit past the view's edge.
    return distance < VIEW_RANGE * GameManager::Instance().cameraWidth;
}
