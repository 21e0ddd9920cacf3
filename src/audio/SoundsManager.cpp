#include "audio/SoundsManager.hpp"

#include "platform/audio/AudioSource.hpp"

SoundsManager::SoundsManager() {
    callable("PlayButtonClick", [this] { PlayButtonClick(); });
}

void SoundsManager::PlayButtonClick() {
    if (ButtonClick) ButtonClick->play();
}
