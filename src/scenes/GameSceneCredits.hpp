#pragma once

class CreditsRoll;
class GameObject;

/// Builds the ending's credits screen of the game scene: the lines on a dark screen and a menu
/// button in the corner that ends them through `controller`. Built hidden under `guis`.
class GameSceneCredits {
public:
    static CreditsRoll& build(GameObject& guis, GameObject& controller);
};
