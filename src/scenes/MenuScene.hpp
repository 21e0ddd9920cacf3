#pragma once

class Scene;
class SceneManager;

/// The scene the game starts in and returns to: the title screen, the level selection with a page
/// per world, the cookies notice, the loading overlay and the menu music. Built anew on every load.
class MenuScene {
public:
    static constexpr const char* NAME = "MenuScene";

    static void registerWith(SceneManager& scenes);
    static void build(Scene& scene);
};
