#pragma once

/// The volumes the player chose on the options screen, for the whole process: the music players and
/// the one-shot effects play at these shares (0 to 1). Both start at 1; the options set them from the
/// preference store when the game starts.
class SoundVolumes {
public:
    SoundVolumes() = delete;

    static float music() { return s_music; }
    /// Clamped to 0..1.
    static void setMusic(float volume);
    static float effects() { return s_effects; }
    /// Clamped to 0..1.
    static void setEffects(float volume);

private:
    static float s_music;
    static float s_effects;
};
