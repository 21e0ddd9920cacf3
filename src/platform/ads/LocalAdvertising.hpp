#pragma once

#include "platform/ads/Advertising.hpp"

#include <string>
#include <vector>

class LocalAdOverlay;

/// Timing of the local advertisements, in real seconds.
struct LocalAdSettings {
    float loadSeconds = 1;  ///< from a load request to a loaded advertisement
    float closeAfter = 2;   ///< until an interstitial's close button works
    float videoSeconds = 5; ///< length of a rewarded video's countdown
};

/// Advertising that needs no network, for desktop play: every load succeeds after a moment; an
/// interstitial is a full-screen card whose close button works after 2 s; a banner is a strip along
/// the bottom of the screen; a rewarded video is a 5 s countdown with a skip button, finished when
/// it runs out. One advertisement is on the screen at a time; asking for another while one shows
/// fails it. What is on the screen is read through `overlay` and `banners`; the buttons are
/// `pressClose` and `pressSkip`.
///
/// While an engine runs it draws all this itself, over the game (see `LocalAdOverlay`): the overlay is
/// built at the first update that has something to show and follows the state at every update and at
/// once after a press. Without an engine nothing is drawn and the state works the same.
class LocalAdvertising final : public Advertising {
public:
    /// What covers the game now.
    struct Overlay {
        enum class Kind { None, Card, Countdown };
        Kind kind = Kind::None;
        AdKind ad = AdKind::Interstitial;
        std::string unitId;
        float shownFor = 0;       ///< real seconds on the screen
        bool closeActive = false; ///< a card's close button works
        float closesIn = 0;       ///< real seconds until a card's close button works
        float secondsLeft = 0;    ///< of a countdown
    };

    explicit LocalAdvertising(LocalAdSettings settings = {}) : m_settings(settings) {}
    ~LocalAdvertising() override;

    Overlay overlay() const;
    /// The banners on the screen, in the order they appeared (each across the screen's width, at
    /// its `position`).
    const std::vector<const AdSlot*>& banners() const { return m_banners; }
    /// The card's close button: closes the card once its button works. True when it closed.
    bool pressClose();
    /// The countdown's skip button: ends the video as skipped. True when one was running.
    bool pressSkip();
    /// The overlay drawn on the screen; nullptr until an update that has something to show builds it,
    /// and again once the engine that held it is gone.
    const LocalAdOverlay* screen() const { return m_screen; }

protected:
    void advance(float realSeconds) override;
    void loadRequested(AdSlot& slot) override;
    void showRequested(AdSlot& slot) override;
    void hideRequested(AdSlot& slot) override;
    void slotGone(AdSlot& slot) override;

private:
    friend class LocalAdOverlay;
    struct Loading {
        AdSlot* slot;
        float remaining;
    };
    static bool isVideo(const AdSlot& slot);
    void endShown(AdOutcome outcome);
    void refreshScreen();
    void screenGone() { m_screen = nullptr; }

    LocalAdSettings m_settings;
    std::vector<Loading> m_loading;
    std::vector<const AdSlot*> m_banners;
    AdSlot* m_shown = nullptr;
    float m_shownFor = 0;
    LocalAdOverlay* m_screen = nullptr;
};
