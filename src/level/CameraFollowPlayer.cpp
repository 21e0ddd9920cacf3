#include "level/CameraFollowPlayer.hpp"

#include "config/GameManager.hpp"
#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

void CameraFollowPlayer::start() {
    auto* camera = gameObject().getComponent<Camera>();
    if (!camera) return;
    orthographicSize = camera->orthographicSize();
    camera->setAspect(aspect);
    screenWidth = aspect * orthographicSize * 2;
    GameManager& game = GameManager::Instance();
    game.cameraWidth = screenWidth;
    // Half a width from 0 puts the view's left edge on mapBoundsMin.
    transform().setPositionX(screenWidth / 2);
    game.mapBoundsMin = 0;
    lastXPos = transform().position().x;
}

bool CameraFollowPlayer::canFollow() const {
    return Time::timeScale() != 0 && followObject && followedObject && !followedObject->isDestroyed();
}

void CameraFollowPlayer::lateUpdate() {
    if (!canFollow()) return;
    const float x = boundedX(followedObject->transform().position().x);
    transform().setPositionX(x);
    scrollLayers(x - lastXPos);
    lastXPos = transform().position().x;
    followDrawnObject();
}

float CameraFollowPlayer::boundedX(float x) const {
    const GameManager& game = GameManager::Instance();
    // The lower bound is tested first: it wins when the bounds cross.
    float lowest = game.mapBoundsMin + screenWidth / 2;
    float highest = game.mapBoundsMax - screenWidth / 2;
    if (x < lowest) return lowest;
    if (x > highest) return highest;
    return x;
}

// The followed object is drawn between physics steps; the view and its layers follow that drawing, so
// that neither the object nor the backgrounds judder on screen. Only the drawing moves.
void CameraFollowPlayer::followDrawnObject() {
    const float shift = boundedX(followedObject->transform().drawnPosition().x) - transform().position().x;
    transform().setDrawnOffset({shift, 0});
    auto layerShift = [&](GameObject* layer, float speed) {
        if (layer) layer->transform().setDrawnOffset({shift * (1 - speed), 0});
    };
    layerShift(background1, backgroundSpeed);
    layerShift(background2, foregroundSpeed);
}

void CameraFollowPlayer::scrollLayers(float delta) {
    float cameraX = transform().position().x;
    // After a jump longer than moveWhenDistance the layers are centred on the camera, whose new x
    // must therefore be set before this call.
    bool snap = std::abs(delta) > moveWhenDistance;
    auto move = [&](GameObject* layer, float speed) {
        if (!layer) return;
        float x = layer->transform().position().x;
        // A delta of 2 at speed 0.5 takes 1 off the layer's x.
        layer->transform().setPositionX(snap ? cameraX : x - delta * speed);
    };
    move(background1, backgroundSpeed);
    move(background2, foregroundSpeed);
}
