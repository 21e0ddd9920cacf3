#pragma once

class GameObject;
class StoreGUIController;

/// Builds the coin store screen of the game scene: the world's picture, the coin counter, five offer
/// cards in a row and a close button that resumes the game through `controller`.
class GameSceneStore {
public:
    /// The screen is built active (so that the store sets itself up) under `guis`; the level screens
    /// hide it when they start.
    static StoreGUIController& build(GameObject& guis, GameObject& controller);
};
