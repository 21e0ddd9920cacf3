#include "enemies/EnemyBoss6.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "enemies/EnemyControllerBase.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/core/Transform.hpp"
#include "platform/tween/Tween.hpp"

#include <array>

namespace {
/// The swoop to the left as offsets from the start, in units (350 by 700 pixels at 32 per unit).
constexpr std::array<Vec2, 9> SWOOP{{{0, 0},
                                     {-1.5625f, -3.125f},
                                     {-3.125f, -6.25f},
                                     {-6.25f, -9.375f},
                                     {-10.9375f, -10.9375f},
                                     {-15.625f, -9.375f},
                                     {-18.75f, -6.25f},
                                     {-20.3125f, -3.125f},
                                     {-21.875f, 0}}};
constexpr float SWOOP_TIME = 2;
/// Seconds of hovering at each end before the next swoop.
constexpr float HOVER_TIME = 4;
} // namespace

EnemyBoss6::EnemyBoss6() {
    callable("moveLeft", [this] { moveLeft(); });
    callable("moveRight", [this] { moveRight(); });
    callable("PlaySound", [this] { PlaySound(); });
}

void EnemyBoss6::start() {
    baseScript = gameObject().getComponent<EnemyControllerBase>();
    const Vec3 at = transform().position();
    path1.clear();
    for (Vec2 offset : SWOOP)
        path1.push_back({at.x + offset.x, at.y + offset.y, 0});
    path2.assign(path1.rbegin(), path1.rend());
}

void EnemyBoss6::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    if (!started && baseScript->started) {
        started = true;
        baseScript->Flip();
        moveLeft();
    }
    if (baseScript->isDead()) stopTweens(gameObject());
}

void EnemyBoss6::moveLeft() {
    baseScript->Flip();
    swoop(path1, "moveRight");
}

void EnemyBoss6::moveRight() {
    baseScript->Flip();
    swoop(path2, "moveLeft");
}

// Each path begins where the bat hangs, so it is followed from its first point: as the path's own start,
// not as a second point at the same place.
void EnemyBoss6::swoop(const std::vector<Vec3>& path, const char* next) {
    Tween::path(gameObject(), path, SWOOP_TIME)
        .fromFirstPoint()
        .ease(Ease::linear)
        .delay(HOVER_TIME)
        .onStart("PlaySound")
        .onComplete(next);
}

void EnemyBoss6::PlaySound() {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) music->PlayClip(clip);
}
