/*
 * Hides the picture at first, then shows and animates it after a random delay.
 */
#include "screens/MenuEffect.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Random.hpp"
#include "platform/render/Animator.hpp"
#include "platform/ui/UIImage.hpp"

MenuEffect::MenuEffect() {
    callable("start", [this] { Start(); });
}

void MenuEffect::start() {
    if (auto* image = gameObject().getComponent<UIImage>()) image->setEnabled(false);
    // The name resolves to the operation registered in the constructor, so Start runs next, not
    // this hook again.
    invoke("start", Random::range(0.0f, MAX_DELAY));
}

void MenuEffect::Start() {
    if (auto* image = gameObject().getComponent<UIImage>()) image->setEnabled(true);
    auto* animator = gameObject().getComponent<Animator>();
    if (!animator) return;
    animator->setSpeed(Random::range(MIN_SPEED, MAX_SPEED));
    animator->play("Menu_Effect");
}
