#pragma once

#include <string>
#include <string_view>

class Preferences;

/// When the on-screen pad and buttons show in a level. Stored as these numbers under
/// `PrefsOnScreenControls`: 0 and 1 are what the switch of earlier versions stored, "off" and its
/// default "on", so an earlier "off" stays never and an earlier "on" becomes automatic.
enum class OnScreenControls { Never = 0, Automatic = 1, Always = 2 };

/// The options screen's settings, kept in the preference store next to the progress, and their
/// effect on the running game: music and effects volumes in percent, full screen, and the on-screen
/// controls. A missing or unusable stored value reads as the default (full volume, a window, the
/// controls automatic); an unusable one also gives a debug line naming the key. Without a store the
/// defaults are read and the settings still take effect, unsaved.
class GameOptions {
public:
    static constexpr int FULL_VOLUME = 100;

    /// Uses the running engine's preference store.
    GameOptions();
    explicit GameOptions(Preferences* store) : m_store(store) {}

    int musicVolume();
    /// Saves `percent` (clamped to 0..100) and plays the music at it at once.
    void setMusicVolume(int percent);
    int effectsVolume();
    /// Saves `percent` (clamped to 0..100); effects play at it from now on.
    void setEffectsVolume(int percent);
    bool fullScreen();
    /// Whether the window is full screen now: the window service's state (the player may switch it
    /// with a key as well), or the saved choice without one.
    bool fullScreenNow();
    /// Saves the choice and asks the window service for it.
    void setFullScreen(bool fullScreen);
    OnScreenControls onScreenControls();
    /// Saves the choice; the level's screens show or hide the controls by it.
    void setOnScreenControls(OnScreenControls when);

    /// The assists' game speeds in percent, the first the default.
    static constexpr int GAME_SPEEDS[] = {100, 85, 70};
    int gameSpeed();
    /// Saves `percent` (one of `GAME_SPEEDS`) and runs the game at it at once.
    void setGameSpeed(int percent);
    /// Whether a hit takes the fire power only (fiery becomes big, big stays big), off by default.
    bool keepPowerAfterHit();
    void setKeepPowerAfterHit(bool keep);

    /// The language chosen in the options, or empty when the system's is followed.
    std::string language();
    /// Saves the choice (empty: the system's) and switches the texts to it.
    void setLanguage(const std::string& code);
    /// The language the texts use by the saved choice: the chosen one, else the system's.
    std::string languageInUse();

    /// Switches the texts to `code`, the page's around the game too.
    static void useLanguage(const std::string& code);

    /// Hands the saved volumes to the sound and the saved full-screen choice to the window (start-up).
    void applySaved();

private:
    int readPercent(std::string_view key);
    bool readSwitch(std::string_view key, bool fallback);
    int readChoice(std::string_view key, int last, int fallback);
    void write(std::string_view key, int value);

    Preferences* m_store;
};
