/*
 * Keeps one picture of a layer near the camera and in step with the pair GameBackground holds.
 * start() measures this picture and its partner; lateUpdate() then takes up a changed choice and
 * jumps past the partner once the camera is too far away. Both steps rest while the time scale is
 * 0.
 */
#include "level/BackgroundSpriteMove.hpp"

#include "level/GameBackground.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "platform/core/Time.hpp"

namespace {

float widthOf(const GameObject* object) {
    if (!object) return 0;
    auto* renderer = object->getComponent<SpriteRenderer>();
    if (!renderer || !renderer->sprite()) return 0;
    return renderer->sprite()->size().x * object->transform().localScale().x;
}

} // namespace

void BackgroundSpriteMove::start() {
    // Measured before the chosen picture is set and not again when it changes, so the leapfrogging
    // relies on a layer's pictures sharing one width.
    sizeX = widthOf(&gameObject());
    sizeXSecond = widthOf(secondBack);
    render = gameObject().getComponent<SpriteRenderer>();
    gameBack = BackgroundObject ? BackgroundObject->getComponent<GameBackground>() : nullptr;
    if (render && gameBack) render->setSprite(chosenPicture());
    cam = Camera::main();
    lastPos = transform().position();
}

// Callers check gameBack first; it is not tested here.
const Sprite* BackgroundSpriteMove::chosenPicture() const {
    return isForeground ? gameBack->back1 : gameBack->back2;
}

// The choice is taken up after the frame's named callbacks and tweens: the hero arrives in a bonus area
// from one, and a frame of the old pictures around him there would flash.
void BackgroundSpriteMove::lateUpdate() {
    if (Time::timeScale() == 0) return;
    showChosenPicture();
    followCamera();
}

void BackgroundSpriteMove::showChosenPicture() {
    if (render && gameBack && render->sprite() != chosenPicture()) render->setSprite(chosenPicture());
}

void BackgroundSpriteMove::followCamera() {
    if (!cam || !secondBack) return;
    float x = transform().position().x;
    float d = cam->transform().position().x - x;
    // With widths of 20, this picture at 0 and its partner at 19.9375, a camera at 20.5 is more
    // than 20 away, so this one moves to 19.9375 + 20 - 0.0625 = 39.875.
    if (std::abs(d) > sizeX) {
        float partnerX = secondBack->transform().position().x;
        transform().setPositionX(d > 0 ? partnerX + sizeXSecond - SEAM_OVERLAP
                                       : partnerX - sizeXSecond + SEAM_OVERLAP);
    }
    lastPos = transform().position();
}
