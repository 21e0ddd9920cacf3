/*
 * Plays the button click on request, taking the effects volume afresh each time; without a source
 * it does nothing.
 */
#include "audio/SoundsManager.hpp"

#include "audio/SoundVolumes.hpp"

#include "platform/audio/AudioSource.hpp"

SoundsManager::SoundsManager() {
    callable("PlayButtonClick", [this] { PlayButtonClick(); });
}

void SoundsManager::PlayButtonClick() {
    if (!ButtonClick) return;
    ButtonClick->setVolume(SoundVolumes::effects());
    ButtonClick->play();
}
