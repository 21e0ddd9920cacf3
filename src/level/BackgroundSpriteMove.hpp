#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

class Camera;
class GameBackground;
class GameObject;
class SpriteRenderer;
struct Sprite;

/// One picture of a background layer. Each layer has two that leapfrog each other as the camera moves,
/// so that the layer never ends; each shows the picture `GameBackground` currently chooses.
class BackgroundSpriteMove : public Behaviour {
public:
    /// How far the pictures overlap, in world units, to hide the seam.
    static constexpr float SEAM_OVERLAP = 0.0625f;

    Camera* cam = nullptr;
    GameObject* secondBack = nullptr;
    GameObject* BackgroundObject = nullptr;
    bool isForeground = false;
    SpriteRenderer* render = nullptr;
    Vec3 lastPos;
    GameBackground* gameBack = nullptr;
    float sizeX = 0;
    float sizeXSecond = 0;

    void start() override;
    void lateUpdate() override;

private:
    const Sprite* chosenPicture() const;
    void showChosenPicture();
    void followCamera();
};
