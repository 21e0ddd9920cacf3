#pragma once

#include "platform/core/Behaviour.hpp"

#include <vector>

class Collider2D;
class GameObject;
class SpriteRenderer;
struct Sprite;

/// A crumbling block: while the hero stands on it, it steps through its frames with a sound per step
/// and vanishes after the last one; the frame reached stays when he steps off.
class Stand_Destroy_Block : public Behaviour {
public:
    /// The hero's feet are on the block now.
    bool collidesWithPlayer = false;
    /// The child that shows the block.
    GameObject* spriteObject = nullptr;
    /// The crumble frames; frame 0 is the intact look.
    std::vector<const Sprite*> sprites;
    /// Seconds between two frames.
    float changeFrameDelay = 0.3f;
    SpriteRenderer* render = nullptr;
    /// The next frame to show.
    int currentFrame = 1;

    void start() override;
    /// Called by the trigger on top of the block.
    void TriggerEnter2D(Collider2D& other);
    void TriggerExit2D(Collider2D& other);

private:
    Routine updateState();
    /// Removes the block; a hero standing on it loses that ground.
    void crumbleAway();
};
