#pragma once

#include "ads/AdsSettings.hpp"
#include "platform/ads/BannerAd.hpp"
#include "platform/ads/InterstitialAd.hpp"
#include "platform/core/Behaviour.hpp"

#include <memory>
#include <string>

/// The interstitial and banner control: one interstitial unit and one banner, kept across scene
/// loads. The level screens and the menu ask it for an interstitial with `showAds`; it shows one on
/// every `ShowInterstitialAfter`-th request made while one is loaded.
class AdsControl : public Behaviour {
public:
    /// Takes the configured unit identifiers and the request count.
    explicit AdsControl(const AdsSettings& settings = AdsSettings::current());

    /// The live control, or nullptr.
    static AdsControl* Instance() { return _instance; }

    void showAds();
    /// The banner shows at the bottom while wanted and no level is being played.
    void ShowBanner();
    void HideBanner();

    int ShowInterstitialAfter;
    std::string InterID_Android;
    std::string BannerID_Android;
    int ShowNumber = 0;

    /// The current interstitial unit and the banner; nullptr without an advertising service.
    const InterstitialAd* currentInterstitial() const { return interstitial.get(); }
    const BannerAd* banner() const { return bannerView.get(); }

protected:
    void awake() override;
    void update() override;
    /// Holds the game still under a full-screen advertisement, also when a level starts beneath one.
    void lateUpdate() override;
    void onDestroy() override;

private:
    void prepareInterstitial();
    void interstitialClosed();
    void requestBanner();
    void followPlay();

    static AdsControl* _instance;
    std::unique_ptr<InterstitialAd> interstitial;
    std::unique_ptr<BannerAd> bannerView;
    /// A closed unit, dropped in the next update rather than inside its own event.
    std::unique_ptr<InterstitialAd> m_closed;
    bool m_bannerWanted = true;
    bool m_bannerShown = true;
    bool m_onScreen = false;
    bool m_heldGame = false;
    float m_resumeTimeScale = 1;
};
