#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Math.hpp"

#include <vector>

class BoxCollider2D;
class Collider2D;
class SpriteRenderer;
struct Sprite;

/// A spring the hero lands on: it presses down frame by frame, carrying him down with its top, and
/// throws him straight up at (0, 60) if he is still on it at the end. A landing during a cycle starts
/// no second one but counts for the throw.
class Trampoline : public Behaviour {
public:
    /// The surface the hero stands on.
    BoxCollider2D* coll = nullptr;
    SpriteRenderer* render = nullptr;
    /// Seconds per frame of the spring.
    float time = 0.1f;
    /// The spring's frames; frame 0 is relaxed.
    std::vector<const Sprite*> sprites;
    /// A spring cycle is running.
    bool started = false;
    /// The collider's offset at rest, restored after each cycle.
    Vec2 initOffset{0, 0};
    /// The hero's feet are on the trampoline now.
    bool collides = false;

    void start() override;
    void onTriggerEnter(Collider2D& other) override;
    void onTriggerExit(Collider2D& other) override;

private:
    Routine spring();
    void showFrame(int frame);
};
