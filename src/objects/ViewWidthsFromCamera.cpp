/*
 * Divides the horizontal gap by the view width: an object at x 30, a camera at 10 and a width of
 * 20 give 1. A width of 0 or less gives infinity, which also avoids dividing by zero.
 */
#include "objects/ViewWidthsFromCamera.hpp"

#include "config/GameManager.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/render/Camera.hpp"

#include <cmath>
#include <limits>

float viewWidthsFromCamera(const GameObject& object) {
    const Camera* camera = Camera::main();
    const float width = GameManager::Instance().cameraWidth;
    if (!camera || width <= 0) return std::numeric_limits<float>::infinity();
    return std::fabs(object.transform().position().x - camera->transform().position().x) / width;
}
