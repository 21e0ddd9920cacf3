/*
 * Chains a rise into an endless hover: the first tween ends by calling Animate, which starts both
 * the loop and the countdown.
 */
#include "objects/Diamond_Bonus_Block.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/tween/Tween.hpp"

namespace {
constexpr float RISE = 3.2f;
constexpr float RISE_SECONDS = 1;
constexpr float HOVER_DEPTH = 0.35f;
constexpr float HOVER_SECONDS = 1;
/// A diamond left alone hovers this long before it vanishes.
constexpr float HOVER_LIFETIME = 10;
} // namespace

Diamond_Bonus_Block::Diamond_Bonus_Block() {
    callable("Animate", [this] { Animate(); });
}

void Diamond_Bonus_Block::awake() {
    Tween::moveY(gameObject(), transform().position().y + RISE, RISE_SECONDS)
        .ease(Ease::linear)
        .onComplete("Animate");
}

void Diamond_Bonus_Block::Animate() {
    const Vec3 here = transform().position();
    // The path dips 0.35 and ends where it began, so each repeat joins the last without a jump.
    Tween::path(gameObject(), {{here.x, here.y - HOVER_DEPTH, here.z}, here}, HOVER_SECONDS)
        .ease(Ease::linear)
        .loop(LoopType::loop);
    // The countdown begins after the one-second rise, so an uncollected diamond lasts about 11 s
    // in all.
    startRoutine(Disable());
}

Routine Diamond_Bonus_Block::Disable() {
    co_await WaitSeconds{HOVER_LIFETIME};
    destroy(&gameObject());
}
