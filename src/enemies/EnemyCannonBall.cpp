/*
 * Launches the ball at start, then turns it on every unpaused update until its sprite is no longer
 * visible. The spin is a fixed step per update, not scaled by time, so its rate follows the frame
 * rate.
 */
#include "enemies/EnemyCannonBall.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyViewRange.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/render/SpriteRenderer.hpp"

#include <cmath>

namespace {
/// Units per second.
constexpr Vec2 FLIGHT_VELOCITY{-10, 0};
/// Degrees per frame, counter-clockwise.
constexpr float SPIN = 5;
} // namespace

void EnemyCannonBall::start() {
    m_render = gameObject().getComponent<SpriteRenderer>();
    // Only the sound depends on the view; the ball flies either way.
    if (strictlyInViewRange(gameObject()))
        if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayClip(audioClip);
    if (auto* rigid = gameObject().getComponent<Rigidbody2D>()) rigid->setVelocity(FLIGHT_VELOCITY);
}

void EnemyCannonBall::update() {
    if (Time::timeScale() == 0) return;
    // Whether it is seen is known only once it has been drawn.
    if (!started) {
        started = true;
        return;
    }
    Transform& t = transform();
    Vec3 angles = t.localEulerAngles();
    // Wraps at a full turn: 358 + 5 = 363 becomes 3.
    angles.z = std::fmod(angles.z + SPIN, 360.0f);
    t.setLocalEulerAngles(angles);
    // A ball without a renderer counts as unseen and goes on its second unpaused update.
    if (!m_render || !m_render->isVisible()) destroy(&gameObject());
}
