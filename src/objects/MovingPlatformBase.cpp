#include "objects/MovingPlatformBase.hpp"

#include "config/GameManager.hpp"
#include "player/PlayerController.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Collider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/Camera.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
/// A waiting platform starts once the camera is this many view widths away along x.
constexpr float START_DISTANCE = 0.75f;

bool isFeet(const Collider2D& other) {
    return other.compareTag("PlayerFeet");
}
} // namespace

void MovingPlatformBase::start() {
    rigid = gameObject().getComponent<Rigidbody2D>();
    lastXPos = transform().position().x;
    player = GameObject::findWithTag("Player");
    playerRigid = player ? player->getComponent<Rigidbody2D>() : nullptr;
    Init();
}

void MovingPlatformBase::fixedUpdate() {
    stepUpdate();
    if (started || distanceToCamera() > START_DISTANCE * GameManager::Instance().cameraWidth) return;
    StartMovement();
    setStarted();
}

float MovingPlatformBase::distanceToCamera() const {
    const Camera* camera = Camera::main();
    if (!camera) return std::numeric_limits<float>::infinity();
    return std::fabs(transform().position().x - camera->transform().position().x);
}

void MovingPlatformBase::onTriggerEnter(Collider2D& other) {
    // Feet already on it that meet its other collider again (a corner's snap lets the plank drop
    // from them for a step) keep riding: a fresh lastXPos would lose that step's move.
    if (!isFeet(other) || m_feetOverlaps++ > 0) return;
    collidesWithPlayer = true;
    lastXPos = transform().position().x;
}

// Reported for the top trigger and for the solid plank alike; the second report of a step finds
// lastXPos caught up and moves nothing.
void MovingPlatformBase::onTriggerStay(Collider2D& other) {
    if (!isFeet(other)) return;
    const float x = transform().position().x;
    const PlayerController* hero = player ? player->getComponent<PlayerController>() : nullptr;
    if (x != lastXPos && hero && !player->isDestroyed() && !hero->isWalkActivated()) {
        const Vec3 at = player->transform().position();
        player->transform().setPosition({at.x + x - lastXPos, at.y, 0});
    }
    lastXPos = x;
}

void MovingPlatformBase::onTriggerExit(Collider2D& other) {
    if (!isFeet(other)) return;
    m_feetOverlaps = std::max(m_feetOverlaps - 1, 0);
    collidesWithPlayer = m_feetOverlaps > 0;
    if (!collidesWithPlayer) handOverTakeOffSpeed();
}

// A hero who stood still rode by his position only; jumping off, he would have no speed of his own.
void MovingPlatformBase::handOverTakeOffSpeed() {
    auto* hero = player ? player->getComponent<PlayerController>() : nullptr;
    if (!hero || !playerRigid || hero->isWalkActivated() || playerRigid->velocity().y <= 0) return;
    hero->keepTakeOffSpeed(velocity().x);
}

void MovingPlatformBase::ChangeHorizontalVelocity() {
    const Vec2 v = velocity();
    setVelocity({-v.x, v.y});
    goRight = -v.x > 0;
}

void MovingPlatformBase::ChangeVerticalVelocity() {
    const Vec2 v = velocity();
    setVelocity({v.x, -v.y});
    if (v.y > 0 && collidesWithPlayer && -v.y < 0 && playerRigid)
        setPlayerVelocity({playerRigid->velocity().x, -v.y});
    goUp = -v.y > 0;
}

void MovingPlatformBase::setPlayerVelocity(Vec2 vel) {
    if (!collidesWithPlayer || !playerRigid) return;
    playerRigid->setVelocity({playerRigid->velocity().x, vel.y});
}

Vec2 MovingPlatformBase::velocity() const {
    return rigid ? rigid->velocity() : Vec2{0, 0};
}

void MovingPlatformBase::setVelocity(Vec2 velocity) {
    if (rigid) rigid->setVelocity(velocity);
}
