#pragma once

#include <string>
#include <string_view>
#include <utility>

/// Which way up the screen is held.
enum class ScreenOrientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    AutoRotation
};

/// What a device is told about the game at start-up.
struct DeviceSettings {
    /// The game's own application identifier.
    std::string applicationId = "com.hopland.game";
    /// The web page of an application in the store, less the identifier, which is appended.
    std::string storePageAddress = "https://play.google.com/store/apps/details?id=";
};

/// The device services: screen settings the front end applies, the back key, and opening addresses
/// and store pages outside the game. Addresses and identifiers are checked here, before any
/// implementation sees them: only http and https addresses open, only identifiers shaped like a
/// package name (`org.example.app`) reach the store; anything else is refused with a log line.
class Device {
public:
    explicit Device(DeviceSettings settings = {}) : m_settings(std::move(settings)) {}
    virtual ~Device() = default;

    /// Whether the screen must stay on while the game runs; the front end applies it.
    void setKeepAwake(bool keepAwake) { m_keepAwake = keepAwake; }
    bool keepAwake() const { return m_keepAwake; }
    /// Whether the game wants the whole screen; the front end applies it.
    void setFullScreen(bool fullScreen) { m_fullScreen = fullScreen; }
    bool fullScreen() const { return m_fullScreen; }
    /// Frames per second the game asks for; -1 (the start value) leaves it to the platform.
    void setTargetFrameRate(int framesPerSecond) { m_targetFrameRate = framesPerSecond; }
    int targetFrameRate() const { return m_targetFrameRate; }
    /// How the screen is held now; a desktop reports landscape-left.
    ScreenOrientation orientation() const { return m_orientation; }

    /// True in the frame the back key went down (Escape on desktop). Reads the engine's input, so
    /// false when no engine runs.
    bool backKeyPressed() const;

    /// Opens an http or https address outside the game (the browser). Returns false, after a log
    /// line, when the address is refused or could not be handed on.
    bool openUrl(std::string_view url);
    /// Opens the store page of the application `applicationId` (such as "org.example.app"). Returns
    /// false, after a log line, when the identifier is refused or the page could not be opened.
    bool openStorePage(std::string_view applicationId);
    /// The system's language as it names it ("de_DE.UTF-8", a browser's "pt-BR"); empty when unknown.
    virtual std::string locale() const { return {}; }
    /// Writes `text` into the element `id` of the page around the game, where there is one (the web
    /// page's own cards, so that they read in the game's language); elsewhere nothing happens.
    virtual void setPageText(std::string_view id, std::string_view text) {
        (void)id;
        (void)text;
    }
    /// The game's own application identifier (a setting).
    const std::string& applicationId() const { return m_settings.applicationId; }

    /// True for an address with the http or https scheme, a host, and only printable ASCII.
    static bool isWebAddress(std::string_view url);
    /// True for dot-separated names, at least two, each a letter followed by letters, digits or '_'.
    static bool isApplicationId(std::string_view id);

protected:
    /// Hands a checked http(s) address to the system. Returns false, after a log line, on failure.
    virtual bool launch(const std::string& url) = 0;
    /// Lets an implementation report how the screen is held.
    void reportOrientation(ScreenOrientation orientation) { m_orientation = orientation; }

private:
    DeviceSettings m_settings;
    bool m_keepAwake = false;
    bool m_fullScreen = false;
    int m_targetFrameRate = -1;
    ScreenOrientation m_orientation = ScreenOrientation::LandscapeLeft;
};
