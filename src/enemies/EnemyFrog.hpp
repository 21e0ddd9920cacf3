#pragma once

#include "platform/core/Behaviour.hpp"
#include "platform/core/Routine.hpp"

#include <vector>

class EnemyControllerBase;
class Rigidbody2D;
class SpriteRenderer;
struct Sprite;

/// Sits still, and every 3 s hops the way it faces; it lands only on ground tagged "Physics", which
/// its feet trigger (`EnemyFrogTrigger`) reports.
class EnemyFrog : public Behaviour {
public:
    float xVel = 10;
    float yVel = 10;
    std::vector<const Sprite*> jumpSprites;
    Rigidbody2D* rigid = nullptr;
    SpriteRenderer* render = nullptr;
    bool started = false;
    EnemyControllerBase* baseScript = nullptr;

    EnemyFrog();

    void start() override;
    void update() override;
    /// Something entered the feet trigger: ground tagged "Physics" ends a hop.
    void TriggerEnter2D(Collider2D& other);

private:
    void Jump();
    Routine hop();
};
