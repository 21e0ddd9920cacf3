/*
 * Turns the finger's place on the pad, measured from its centre, into walking or squatting. The
 * press settles which: a low one sets `playerSquat`, and drags are then ignored until release,
 * while a walk follows every drag. Release clears the squat, shows the resting picture and stops
 * the walk.
 */
#include "player/DPadTouchController.hpp"

#include "config/GameManager.hpp"
#include "config/StaticStrings.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/ui/UIImage.hpp"

namespace {
PlayerController* hero() {
    return GameManager::Instance().playerController;
}
} // namespace

void DPadTouchController::start() {
    image = gameObject().getComponent<UIImage>();
    if (image) image->setColor(Color::white().withAlpha(StaticStrings::UI_Alpha));
}

void DPadTouchController::onPointerDown(const PointerData& pointer) {
    // A press at exactly -80 squats, one at -79 walks.
    if (pointer.localPosition.y > SQUAT_BELOW) {
        Move(pointer.localPosition.x);
        return;
    }
    playerSquat = true;
    show(downArrow);
    if (hero()) hero()->Squat();
}

void DPadTouchController::onDrag(const PointerData& pointer) {
    if (!playerSquat) Move(pointer.localPosition.x);
}

void DPadTouchController::onPointerUp(const PointerData& /*pointer*/) {
    showRest();
    if (hero()) hero()->CancelWalk();
}

void DPadTouchController::Move(float x) {
    showRest();
    // The exact centre, x = 0, counts as right.
    const bool left = x < 0;
    show(left ? leftArrow : rightArrow);
    if (hero()) hero()->StartWalk(left);
}

void DPadTouchController::showRest() {
    playerSquat = false;
    show(normalSprite);
}

void DPadTouchController::show(const Sprite* sprite) {
    if (image) image->setSprite(sprite);
}
