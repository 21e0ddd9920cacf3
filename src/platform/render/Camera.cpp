/*
 * Keeps a list of attached cameras, from which the main one is chosen, and converts between world
 * and screen points. Attaching adds a camera to the list; detaching or destroying it removes it,
 * so the list holds no dangling pointers. Both conversions go through viewRect(), which makes them
 * inverses of each other for points at z = 0.
 */
#include "platform/render/Camera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>

namespace {
constexpr float MIN_SIZE = 0.01f;
const char* const MAIN_CAMERA_TAG = "MainCamera";

std::vector<Camera*>& cameras() {
    static std::vector<Camera*> list;
    return list;
}

void forget(Camera* camera) {
    auto& list = cameras();
    list.erase(std::remove(list.begin(), list.end(), camera), list.end());
}
} // namespace

Camera::Camera() = default;

Camera::~Camera() {
    forget(this);
}

void Camera::onAttached() {
    cameras().push_back(this);
}

void Camera::onDetached() {
    forget(this);
}

Camera* Camera::main() {
    Camera* fallback = nullptr;
    for (Camera* c : cameras()) {
        if (!c->m_enabled || !c->gameObject().activeInHierarchy() || c->gameObject().isDestroyed()) continue;
        // A tagged camera wins even when an untagged one was attached earlier; the search must go
        // on after a fallback is found.
        if (c->gameObject().compareTag(MAIN_CAMERA_TAG)) return c;
        if (!fallback) fallback = c;
    }
    return fallback;
}

void Camera::setOrthographicSize(float halfHeight) {
    // Written as a negated comparison so that NaN is refused too; a zero size would make
    // worldToScreenPoint() divide by zero.
    if (!(halfHeight >= MIN_SIZE)) {
        Log::debug("Camera orthographic size " + std::to_string(halfHeight) + " is too small; kept at " +
                   std::to_string(m_orthographicSize));
        return;
    }
    m_orthographicSize = halfHeight;
}

void Camera::setAspect(float widthOverHeight) {
    if (!(widthOverHeight >= MIN_SIZE)) {
        Log::debug("Camera aspect " + std::to_string(widthOverHeight) + " is too small; kept at " +
                   std::to_string(m_aspect));
        return;
    }
    m_aspect = widthOverHeight;
}

Rect Camera::viewRect() const {
    const Vec2 size = viewSize();
    const Vec3 centre = transform().position();
    return {centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y};
}

Vec2 Camera::worldToScreenPoint(Vec3 world, Vec2 screenSize) const {
    // World y grows upward and screen y downward, hence the measure from the top edge. With the
    // view from y = -5 to 5 and 704 pixels, world y 2.5 gives 2.5 / 10 * 704 = 176.
    const Rect view = viewRect();
    return {(world.x - view.x) / view.width * screenSize.x,
            (view.y + view.height - world.y) / view.height * screenSize.y};
}

Vec3 Camera::screenToWorldPoint(Vec2 screen, Vec2 screenSize) const {
    const Rect view = viewRect();
    return {view.x + screen.x / screenSize.x * view.width,
            view.y + view.height - screen.y / screenSize.y * view.height, 0};
}
