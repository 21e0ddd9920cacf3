#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The dialog that asks the player to rate the game: OK opens the game's store page and Never stop
/// it for good; Later only closes it, so the level-complete screen offers it again five completions
/// later.
class RateGUIController : public Behaviour {
public:
    RateGUIController();

    GameObject* text = nullptr;
    GameObject* okButton = nullptr;
    GameObject* laterButton = nullptr;
    GameObject* neverButton = nullptr;
    /// The dialog's root, shown and hidden as a whole.
    GameObject* gui = nullptr;

    /// Fills the labels, before the dialog is first drawn.
    void awake() override;

    void OpenStore();
    void LaterShow();
    void NeverShow();
};
