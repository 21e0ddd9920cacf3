#pragma once

#include "platform/core/Behaviour.hpp"

class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

/// The hero's shot: flies straight ahead, bounces along the ground, bursts when something slows it,
/// and is removed once its burst has faded or when it leaves the view.
class BulletController : public Behaviour {
public:
    /// Launch speed, world units per second; the sign follows the hero's facing.
    static constexpr float LAUNCH_SPEED = 25;
    /// Upward speed after touching anything solid.
    static constexpr float BOUNCE_SPEED = 8;

    bool isActive = false;
    Rigidbody2D* rigid = nullptr;
    float initVelocity = 0;
    ParticleSystem* explodeParticle = nullptr;
    bool particleStarted = false;
    SpriteRenderer* render = nullptr;

    BulletController();

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision2D& collision) override;

    void Disable();
    void DestroyObject();

private:
    bool isOutOfView() const;
    bool wasSlowed() const;
};
