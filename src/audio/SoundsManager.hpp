#pragma once

#include "platform/core/Behaviour.hpp"

class AudioSource;

/// Plays the click of the menu buttons.
class SoundsManager : public Behaviour {
public:
    SoundsManager();

    /// The player holding the click clip.
    AudioSource* ButtonClick = nullptr;

    void PlayButtonClick();
};
