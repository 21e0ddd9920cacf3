#pragma once

class Scene;
class SceneManager;

/// A small level-like scene that shows what the front end draws and reads: a tile map with parallax
/// backgrounds, a hero walked by the keyboard or a pad, enemies, spinning coins, a turning ring arm,
/// particle bursts, world text and a screen-space overlay. Stands in until the game's scenes exist.
class SandboxScene {
public:
    static constexpr const char* NAME = "SandboxScene";

    /// Registers the scene under `NAME`.
    static void registerWith(SceneManager& scenes);
    /// Builds the scene's objects into `scene` (the running one).
    static void build(Scene& scene);
};
