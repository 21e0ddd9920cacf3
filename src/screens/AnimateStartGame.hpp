#pragma once

#include "platform/core/Behaviour.hpp"

class GameObject;

/// The level-start banner: names the level, freezes the game 0.4 s after the scene starts and plays
/// its animation on real time (an `Animator` on the same object with the parameter "start"); the
/// animation calls `hide` at its end, which starts play. As it begins, the player is told once per
/// run when progress is not being saved (PreferencesNotice).
class AnimateStartGame : public Behaviour {
public:
    /// Game seconds from the scene start to the banner's animation.
    static constexpr float BEGIN_DELAY = 0.4f;

    AnimateStartGame();

    GameObject* top = nullptr;
    GameObject* bottom = nullptr;
    GameObject* loadingCanvas = nullptr;
    GameObject* GUI = nullptr;
    GameObject* text = nullptr;

    void awake() override;

    void Begin();
    void hide();
};
