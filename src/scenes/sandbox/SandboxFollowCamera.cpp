#include "scenes/sandbox/SandboxFollowCamera.hpp"

#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "scenes/sandbox/SandboxMap.hpp"

#include <algorithm>
#include <cmath>

namespace {
constexpr float FAR_SPEED = 0.1f;
constexpr float NEAR_SPEED = 0.5f;
constexpr float PICTURE_WIDTH = 32; ///< a background picture is 1024 px wide

// A layer is two pictures side by side under the camera, shifted by how far the layer has scrolled;
// together they cover half a picture on each side of the camera, more than the view.
void scroll(GameObject& layer, float cameraX, float speed) {
    const float offset = PICTURE_WIDTH / 2 - std::fmod(cameraX * speed, PICTURE_WIDTH);
    for (int i = 0; i < layer.transform().childCount(); ++i)
        layer.transform().child(i)->setLocalPosition({offset + PICTURE_WIDTH * (i - 0.5f), 0, 0});
}
} // namespace

void SandboxFollowCamera::lateUpdate() {
    auto* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    const float half = camera->viewSize().x / 2;
    Vec3 p = transform().position();
    p.x = std::clamp(m_target->transform().position().x, half, SandboxMap::WIDTH - half);
    transform().setPosition(p);
    scroll(*m_far, p.x, FAR_SPEED);
    scroll(*m_near, p.x, NEAR_SPEED);
}
