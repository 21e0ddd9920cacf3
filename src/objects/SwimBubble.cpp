#include "objects/SwimBubble.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/tween/Tween.hpp"

namespace {
/// Height at which bubbles vanish, above the top of every water area.
constexpr float SURFACE_Y = 15;
/// Seconds per unit of rise.
constexpr float SECONDS_PER_UNIT = 0.1f;
} // namespace

SwimBubble::SwimBubble() {
    callable("Destroy", [this] { Destroy(); });
}

void SwimBubble::awake() {
    const float y = transform().position().y;
    // Already at the surface: a rise of no positive length has nothing to show.
    if (y >= SURFACE_Y) {
        Destroy();
        return;
    }
    Tween::moveY(gameObject(), SURFACE_Y, (SURFACE_Y - y) * SECONDS_PER_UNIT)
        .ease(Ease::linear)
        .onComplete("Destroy");
}

void SwimBubble::Destroy() {
    destroy(&gameObject());
}
