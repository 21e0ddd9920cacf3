#include "audio/SoundsManager.hpp"

#include "platform/AudioSource.hpp"

SoundsManager::SoundsManager() {
    callable("PlayButtonClick", [this] { PlayButtonClick(); });
}

void SoundsManager::PlayButtonClick() {
    if (ButtonClick) ButtonClick->play();
}
