/*
 * Slides a freshly created balloon to its waiting height at constant speed and switches its
 * collider on when the tween reports its end.
 */
#include "objects/Baloon_Bonus_Block.hpp"

#include "audio/GameMusicManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/tween/Tween.hpp"

namespace {
/// The balloon waits this high above its block.
constexpr float WAIT_HEIGHT = 6;
constexpr float GLIDE_SECONDS = 2;
} // namespace

Baloon_Bonus_Block::Baloon_Bonus_Block() {
    // The tween calls back by name, so this string must match the one passed to onComplete in
    // start.
    callable("activateBaloon", [this] { activateBaloon(); });
}

void Baloon_Bonus_Block::awake() {
    collider = gameObject().getComponent<BoxCollider2D>();
}

void Baloon_Bonus_Block::start(float y) {
    playLevelSound(&GameMusicManager::PlayBaloonSound);
    Tween::moveY(gameObject(), y + WAIT_HEIGHT, GLIDE_SECONDS)
        .ease(Ease::linear)
        .onComplete("activateBaloon");
}

void Baloon_Bonus_Block::activateBaloon() {
    if (collider) collider->setEnabled(true);
}
