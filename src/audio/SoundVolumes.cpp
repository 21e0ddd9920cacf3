/*
 * Keeps the two process-wide volumes within 0 to 1: 1.5 is stored as 1.
 */
#include "audio/SoundVolumes.hpp"

#include <algorithm>

float SoundVolumes::s_music = 1;
float SoundVolumes::s_effects = 1;

void SoundVolumes::setMusic(float volume) {
    s_music = std::clamp(volume, 0.0f, 1.0f);
}

void SoundVolumes::setEffects(float volume) {
    s_effects = std::clamp(volume, 0.0f, 1.0f);
}
