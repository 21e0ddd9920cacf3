/*
 * Holds the state shared across scenes in one process-wide object. Its methods clear or copy
 * chosen groups of fields, so what each leaves alone matters as much as what it sets.
 */
#include "config/GameManager.hpp"

#include <utility>

GameManager& GameManager::Instance() {
    static GameManager instance;
    return instance;
}

void GameManager::Reset() {
    gameStarted = false;
    mapBoundsMin = 0;
    score = 0;
    checkpointReached = false;
}

void GameManager::storeCheckpoint(Vec2 position, bool exitedBonus, bool isSwimming, float movementVelocity,
                                  std::vector<const Sprite*> backgroundSprites,
                                  std::shared_ptr<const AudioClip> musicClip) {
    checkpointPosition = position;
    checkpointReached = true;
    // The view limits are copied because the live ones go on changing after the checkpoint.
    checkpointMaxMapBounds = mapBoundsMax;
    checkpointMinMapBounds = mapBoundsMin;
    checkpointExitedBonus = exitedBonus;
    checkpointIsSwimming = isSwimming;
    checkpointMovementVelocity = movementVelocity;
    checkpointBackgroundSprites = std::move(backgroundSprites);
    scoreCheckpoint = score;
    // With no clip given, the one from an earlier checkpoint stays.
    if (musicClip) audioClipCheckpoint = std::move(musicClip);
}

void GameManager::clearSceneReferences() {
    player = nullptr;
    playerController = nullptr;
    GameGUICanvas = nullptr;
    gameMenusController = nullptr;
    gameCoinsObject = nullptr;
    storeCoinsObject = nullptr;
    MusicManager = nullptr;
    loadingGUIMenu = nullptr;
}

void GameManager::restoreDefaults() {
    // Assigning a fresh record keeps the object's address, so references from Instance() stay
    // valid.
    Instance() = GameManager();
}
