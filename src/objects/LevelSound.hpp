#pragma once

class GameMusicManager;

/// Plays one of the music manager's effects; a level without a music manager stays silent.
void playLevelSound(void (GameMusicManager::*effect)());
