#pragma once

#include <string>
#include <vector>

class Scene;
class SceneManager;

/// The scene in which one level is played: the camera with its background layers, the level loader,
/// the music manager and the in-level screens. Built anew for every attempt.
class GameScene {
public:
    static constexpr const char* NAME = "GameScene";

    static void registerWith(SceneManager& scenes);
    static void build(Scene& scene);
    /// The map file of every level, entry i for level i + 1, under the assets folder.
    static std::vector<std::string> levelMaps();
    /// True when level `level` has a map to play: its file exists, or a map was given to play instead.
    static bool levelHasMap(int level);
};
