#include "objects/SwimBubble.hpp"

#include "platform/GameObject.hpp"
#include "platform/Tween.hpp"

namespace {
/// Height at which bubbles vanish, above the top of every water area.
constexpr float SurfaceY = 15;
/// Seconds per unit of rise.
constexpr float SecondsPerUnit = 0.1f;
} // namespace

SwimBubble::SwimBubble() {
    callable("Destroy", [this] { Destroy(); });
}

void SwimBubble::awake() {
    const float y = transform().position().y;
    Tween::moveY(gameObject(), SurfaceY, (SurfaceY - y) * SecondsPerUnit)
        .ease(Ease::linear)
        .onComplete("Destroy");
}

void SwimBubble::Destroy() {
    destroy(&gameObject());
}
