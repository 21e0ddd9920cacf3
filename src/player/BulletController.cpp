#include "player/BulletController.hpp"

#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"

#include "platform/render/Camera.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/ParticleSystem.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

namespace {
/// Added to a falling shot's downward speed in every physics step, as for the hero.
constexpr float EXTRA_FALL = 1.5f;
} // namespace

BulletController::BulletController() {
    callable("Disable", [this] { Disable(); });
    callable("DestroyObject", [this] { DestroyObject(); });
}

void BulletController::start() {
    render = gameObject().getComponent<SpriteRenderer>();
    rigid = gameObject().getComponent<Rigidbody2D>();
    explodeParticle = gameObject().getComponent<ParticleSystem>();
    const PlayerController* hero = GameManager::Instance().playerController;
    initVelocity = hero && hero->isFlipped() ? -LAUNCH_SPEED : LAUNCH_SPEED;
    if (rigid) rigid->setVelocity({initVelocity, 0});
    isActive = true;
}

void BulletController::fixedUpdate() {
    if (!rigid || gameObject().isDestroyed()) return;
    const Vec2 velocity = rigid->velocity();
    // A fall at -2 becomes -3.5, while a level or rising shot is left alone.
    if (velocity.y < 0) rigid->setVelocity({velocity.x, velocity.y - EXTRA_FALL});
    // A burst without a particle system counts as finished, so the shot goes in the next step.
    // `isActive` keeps the frozen shot, whose zero speed also counts as slowed, from bursting
    // again.
    if (particleStarted && !(explodeParticle && explodeParticle->isAlive()))
        DestroyObject();
    else if (isOutOfView())
        DestroyObject();
    else if (isActive && wasSlowed())
        Disable();
}

bool BulletController::isOutOfView() const {
    const Camera* camera = Camera::main();
    if (!camera) return false;
    const float fromCamera = transform().position().x - camera->transform().position().x;
    // With a view 20 wide, the shot goes once it is more than 10 from the camera to either side;
    // height plays no part.
    return std::fabs(fromCamera) > GameManager::Instance().cameraWidth * 0.5f;
}

bool BulletController::wasSlowed() const {
    // Launched at -25, a shot now at -24 was slowed, and so was one thrown back to 5.
    const float vx = rigid->velocity().x;
    return (initVelocity > 0 && vx < initVelocity) || (initVelocity < 0 && vx > initVelocity);
}

void BulletController::onCollisionEnter(const Collision2D& /*collision*/) {
    // The horizontal speed is kept as the collision left it, so that wasSlowed() can tell a wall
    // from the ground.
    if (rigid) rigid->setVelocity({rigid->velocity().x, BOUNCE_SPEED});
}

void BulletController::Disable() {
    if (render) render->setTint(Color::white().withAlpha(0));
    isActive = false;
    if (rigid) {
        rigid->setBodyType(BodyType::Kinematic);
        rigid->setVelocity({0, 0});
        // Left in the world, the spent shot would be a wall that turns walkers and stops later shots.
        rigid->setSimulated(false);
    }
    if (explodeParticle) explodeParticle->play();
    particleStarted = true;
}

// Removal waits for the end of the frame: the shot's own hooks may be the ones asking for it.
void BulletController::DestroyObject() {
    destroy(&gameObject());
}
