/*
 * Taking a pointer to member spares callers from looking up the manager and testing it for null.
 */
#include "objects/LevelSound.hpp"

#include "audio/GameMusicManager.hpp"
#include "config/GameManager.hpp"

void playLevelSound(void (GameMusicManager::*effect)()) {
    if (GameMusicManager* music = GameManager::Instance().MusicManager) (music->*effect)();
}
