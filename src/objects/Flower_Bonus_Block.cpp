/*
 * Plays the appearing sound and lifts the flower at constant speed for one second; no callback
 * follows the rise.
 */
#include "objects/Flower_Bonus_Block.hpp"

#include "audio/GameMusicManager.hpp"
#include "objects/LevelSound.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/tween/Tween.hpp"

void Flower_Bonus_Block::awake() {
    playLevelSound(&GameMusicManager::PlayMushroomAppearSound);
    Tween::moveY(gameObject(), transform().position().y + 2, 1).ease(Ease::linear);
}
