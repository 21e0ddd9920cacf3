#pragma once

class GameMenusController;

/// The in-level UI of the game scene: the heads-up display with the on-screen controls, the hurry-up
/// banner, the pause, time-out / game-over and level-complete screens, the loading panel and the
/// level-start banner, on one canvas, wired to the level screens' controller, the loading panel and
/// the banner.
class GameSceneUI {
public:
    /// Builds the whole tree as one template, so that its behaviours set themselves up once every
    /// object exists. Returns the level screens' controller (on the canvas object).
    static GameMenusController& build();
};
