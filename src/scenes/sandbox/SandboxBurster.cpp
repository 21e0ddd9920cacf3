#include "scenes/sandbox/SandboxBurster.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/PortableMath.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/render/TextMesh.hpp"
#include "platform/core/Time.hpp"

namespace {
constexpr float PERIOD = 1.5f; ///< seconds between bursts
constexpr float BOB = 0.25f;   ///< units the label moves up and down
} // namespace

SandboxBurster::SandboxBurster() {
    callable("burst", [this] {
        if (auto* particles = gameObject().getComponentInChildren<ParticleSystem>()) particles->play();
    });
}

void SandboxBurster::start() {
    // The string must match the name given to callable in the constructor. Bursts come at about
    // 0.7, 2.2 and 3.7 seconds after this call.
    invokeRepeating("burst", 0.7f, PERIOD);
}

void SandboxBurster::update() {
    auto* label = gameObject().getComponentInChildren<TextMesh>();
    if (!label) return;
    label->transform().setLocalPosition(
        {0, 1.5f + BOB * PortableMath::sin(static_cast<float>(Time::time()) * 3), 0});
}
