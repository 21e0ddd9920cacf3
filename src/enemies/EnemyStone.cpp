#include "enemies/EnemyStone.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "enemies/EnemyViewRange.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/Rigidbody2D.hpp"

namespace {
/// Units per second.
constexpr Vec2 FALL_VELOCITY{0, -15};
/// At or below this height it has fallen out of the level.
constexpr float FALL_OUT_HEIGHT = -14;
} // namespace

void EnemyStone::start() {
    m_base = gameObject().getComponent<EnemyControllerBase>();
    if (strictlyInViewRange(gameObject()))
        if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayEnemyStoneSound();
    if (auto* rigid = gameObject().getComponent<Rigidbody2D>()) rigid->setVelocity(FALL_VELOCITY);
}

// A bird far from the view keeps dropping stones that never come into view range, so their enemy never
// starts and would not remove them when they leave the level; the stone does it then.
void EnemyStone::fixedUpdate() {
    if (m_base && !m_base->started && transform().position().y <= FALL_OUT_HEIGHT) m_base->DisableEnemy();
}
