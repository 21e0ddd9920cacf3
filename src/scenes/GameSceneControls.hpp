#pragma once

class GameObject;

/// The on-screen controls of the heads-up display: the direction pad at the bottom left and the A
/// (fire and run) and B (jump) buttons at the bottom right, wired to the hero's control behaviours.
class GameSceneControls {
public:
    /// Builds the controls under `hud`; returns their root (the level screens' `ControlsGUI`).
    static GameObject& build(GameObject& hud);
};
