#pragma once

#include <string>

class SceneManager;

/// The game's scenes by name.
class Scenes {
public:
    /// Registers every scene of the game.
    static void registerAll(SceneManager& scenes);
    /// The scene a run starts in: the menu, or the game scene when a level is to be played at once.
    static std::string first(bool playLevel);
};
