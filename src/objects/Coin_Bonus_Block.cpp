/*
 * Pays out as soon as the coin wakes, then flies it with two chained tweens, the second of which
 * ends by calling Destroy through its registered name.
 */
#include "objects/Coin_Bonus_Block.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/Tween.hpp"
#include "screens/GameMenusController.hpp"

namespace {
constexpr float APPEAR_HEIGHT = 2;
constexpr float FLIGHT_HEIGHT = 2.8f;
constexpr float FLIGHT_SECONDS = 0.3f;
constexpr int COIN_SCORE = 50;
} // namespace

Coin_Bonus_Block::Coin_Bonus_Block() {
    callable("Destroy", [this] { Destroy(); });
}

void Coin_Bonus_Block::awake() {
    playLevelSound(&GameMusicManager::PlayCoinSound);
    const float h = transform().position().y + APPEAR_HEIGHT;
    transform().setPositionY(h);
    // A coin created at y 3 starts at 5, rises to 7.8 and is back at 5 after 0.6 s. The second
    // tween is delayed by the length of the first so that the two never move the coin at once.
    Tween::moveY(gameObject(), h + FLIGHT_HEIGHT, FLIGHT_SECONDS).ease(Ease::easeOutCubic);
    Tween::moveY(gameObject(), h, FLIGHT_SECONDS)
        .ease(Ease::linear)
        .delay(FLIGHT_SECONDS)
        .onComplete("Destroy");
    if (GameMenusController* menus = GameManager::Instance().gameMenusController) {
        menus->UpdateScoreText(COIN_SCORE, false);
        menus->UpdateCoinsText(1, false);
    }
}

void Coin_Bonus_Block::Destroy() {
    destroy(&gameObject());
}
