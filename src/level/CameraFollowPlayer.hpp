#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// Scrolls the view sideways with the followed object's x, within the game state's view limits, and
/// moves the two background layers for parallax. Sits on the camera's object.
class CameraFollowPlayer : public Behaviour {
public:
    /// Set by the hero when he starts, cleared when he dies.
    GameObject* followedObject = nullptr;
    GameObject* background1 = nullptr;
    GameObject* background2 = nullptr;
    float foregroundSpeed = 0.5f;
    float backgroundSpeed = 0.9f;
    bool followObject = false;
    float moveWhenDistance = 5;
    float screenWidth = 0;
    float lastXPos = 0;
    float aspect = 1.7272727f;
    float orthographicSize = 0;

    void start() override;
    void lateUpdate() override;

private:
    bool canFollow() const;
    float boundedX(float x) const;
    void followDrawnObject();
    void scrollLayers(float delta);
};
