#include "app/AutoplayBossSwoop.hpp"

#include "enemies/EnemyBoss6.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/physics/Rigidbody2D.hpp"
#include "platform/tween/CatmullRomPath.hpp"

#include <cmath>

namespace {
constexpr float SWOOP_TIME = 2;    ///< seconds a swoop takes
constexpr float FRAME = 1 / 60.0f; ///< the bot steers once a frame
constexpr float HEAD_ROOM = 0.3f;  ///< tiles the boss passes above his head at the spot
/// Seconds from his take-off to his feet coming down to the boss's top over the spot, for a jump held
/// `JUMP_HOLD` frames; measured.
constexpr float DOWN_ONTO_IT = 0.78f;
constexpr int JUMP_HOLD = 10;
constexpr int LATE_JUMP = 2;      ///< frames a jump may come after its moment
constexpr float AT_SPOT = 0.15f;  ///< tiles from the spot that count as there
constexpr float OVER_BOSS = 0.4f; ///< tiles from the boss's middle at which he drops straight
constexpr int SAMPLES = 400;      ///< steps along the curve when looking for the spot

/// Walks towards `towards` (a signed distance); 0 lets both keys go.
void face(Input& input, float towards) {
    input.setKey(Key::Left, towards < 0);
    input.setKey(Key::Right, towards > 0);
}

float halfHeight(const GameObject& object) {
    const auto* box = object.getComponent<BoxCollider2D>();
    return box ? box->worldSize().y / 2 : 0.5f;
}
} // namespace

void AutoplayBossSwoop::steer(Input& input, const GameObject& hero, const GameObject& boss,
                              const EnemyBoss6& swoop, bool standing) {
    ++m_frame;
    if (m_frame == m_releaseFrame) input.setKey(Key::Space, false);
    const float x = boss.transform().position().x;
    const bool moving = std::fabs(x - m_lastX) > 0.0001f;
    m_lastX = x;
    if (!moving) {
        m_swooping = false;
        planSwoop(hero, boss, swoop);
        const float towards = m_spotX - hero.transform().position().x;
        face(input, standing && std::fabs(towards) > AT_SPOT ? towards : 0);
        return;
    }
    if (!m_swooping) {
        m_swooping = true;
        // It set off in the frame before this one.
        m_jumpFrame = m_frame - 1 + static_cast<int>(std::lround((m_passTime - DOWN_ONTO_IT) / FRAME));
    }
    // A jump more than a frame or two late would meet it on the way up: he lets this swoop pass.
    if (m_jumpFrame > 0 && m_frame > m_jumpFrame + LATE_JUMP) m_jumpFrame = -1;
    if (standing && m_frame >= m_jumpFrame && m_jumpFrame > 0) {
        face(input, 0);
        input.setKey(Key::Space, true);
        m_releaseFrame = m_frame + JUMP_HOLD;
        m_jumpFrame = -1;
        return;
    }
    const auto* body = hero.getComponent<Rigidbody2D>();
    const auto* base = boss.getComponent<EnemyControllerBase>();
    const float over = x - hero.transform().position().x;
    const bool falling = body && body->velocity().y < 0;
    face(input,
         !standing && falling && base && !base->GetProtected() && std::fabs(over) > OVER_BOSS ? over : 0);
}

// The swoop to come starts where the boss hangs; on its second half the spot is the first place where
// the boss's underside has risen above his head.
void AutoplayBossSwoop::planSwoop(const GameObject& hero, const GameObject& boss, const EnemyBoss6& swoop) {
    if (swoop.path1.empty()) return;
    const float x = boss.transform().position().x;
    const bool fromFirstEnd = std::fabs(x - swoop.path1.front().x) < std::fabs(x - swoop.path2.front().x);
    const CatmullRomPath path(fromFirstEnd ? swoop.path1 : swoop.path2);
    const float head = hero.transform().position().y + 2 * halfHeight(hero) + HEAD_ROOM;
    const float underside = halfHeight(boss);
    for (int i = SAMPLES / 2; i <= SAMPLES; ++i) {
        const float t = static_cast<float>(i) / SAMPLES;
        const Vec3 at = path.at(t);
        if (at.y - underside > head) {
            m_spotX = at.x;
            m_passTime = t * SWOOP_TIME;
            return;
        }
    }
}
