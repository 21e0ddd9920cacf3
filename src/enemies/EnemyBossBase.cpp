/*
 * Watches the boss's EnemyControllerBase every frame and turns its waking and its death into level
 * events. Two one-way flags, TimerStop and started, let each handler run once. The level end is
 * scheduled by name through invoke, so the name registered in the constructor and the one in
 * handleDeath must match.
 */
#include "enemies/EnemyBossBase.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"
#include "config/SavedProgress.hpp"
#include "enemies/EnemyControllerBase.hpp"
#include "player/PlayerController.hpp"
#include "screens/GameMenusController.hpp"

#include "platform/audio/AudioSource.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

EnemyBossBase::EnemyBossBase() {
    callable("BossKilled", [this] { BossKilled(); });
}

void EnemyBossBase::start() {
    if (!baseScript) baseScript = gameObject().getComponent<EnemyControllerBase>();
    if (!audioSource) audioSource = gameObject().getComponent<AudioSource>();
}

void EnemyBossBase::update() {
    if (Time::timeScale() == 0 || !baseScript) return;
    if (!started && baseScript->lifes <= 0) handleDeath();
    if (baseScript->started && !TimerStop) startFight();
}

void EnemyBossBase::handleDeath() {
    if (audioSource) audioSource->stop();
    started = true;
    // dieFrames reads animationSpeed anew for each wait, so this also slows a dying display that
    // is already running.
    baseScript->animationSpeed = dieAnimationSpeed;
    if (GameMusicManager* music = GameManager::Instance().MusicManager) {
        music->MuteMusic(true);
        music->PlayLevelClearSound();
    }
    // The delay leaves the hero time to be hit, which is why BossKilled looks at his state again.
    invoke("BossKilled", showFinishSceneWithDelay);
}

void EnemyBossBase::startFight() {
    if (audioSource) audioSource->play();
    // Set here so that update does not restart the sound and the boss music on the next frame.
    TimerStop = true;
    GameManager& game = GameManager::Instance();
    if (game.playerController) game.playerController->StopTimer();
    if (game.MusicManager) game.MusicManager->PlayBossMusic();
}

// A hero who died in the meantime (a last projectile) ends the level by his death instead: the level
// cannot be lost and won at once.
void EnemyBossBase::BossKilled() {
    GameManager& game = GameManager::Instance();
    if (levelClearShowed || (game.playerController && game.playerController->isDead)) return;
    if (!isFinalBoss) SavedProgress().unlockNextWorld(game.CurrentLevel);
    if (game.gameMenusController) game.gameMenusController->HideMainGUI();
    if (game.playerController) game.playerController->LevelFinished(isFinalBoss);
    levelClearShowed = true;
}
