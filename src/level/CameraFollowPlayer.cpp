/*
 * Sizes the view at start, then places the camera in lateUpdate() and shifts the layers by the
 * distance it moved. start() puts the view width and the lower bound into the game state, where
 * strictlyInViewRange() reads the width. lastXPos carries the camera's x from one frame to the
 * next.
 */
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
    const GameManager& game = GameManager::Instance();
    float x = followedObject->transform().position().x;
    // The lower bound is tested first: it wins when the bounds cross.
    float lowest = game.mapBoundsMin + screenWidth / 2;
    // A width of 19 and bounds of 0 and 100 keep the camera between 9.5 and 90.5.
    float highest = game.mapBoundsMax - screenWidth / 2;
    if (x < lowest)
        x = lowest;
    else if (x > highest)
        x = highest;
    transform().setPositionX(x);
    scrollLayers(x - lastXPos);
    lastXPos = transform().position().x;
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
