#include "ads/AdsControl.hpp"

#include "platform/ads/Advertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"

AdsControl* AdsControl::_instance = nullptr;

namespace {
Advertising* advertising() {
    return Engine::exists() ? Engine::instance().services().advertising.get() : nullptr;
}
} // namespace

AdsControl::AdsControl(const AdsSettings& settings)
    : ShowInterstitialAfter(settings.ShowInterstitialAfter), InterID_Android(settings.InterID_Android),
      BannerID_Android(settings.BannerID_Android) {}

void AdsControl::awake() {
    if (_instance && _instance != this) {
        destroy(&gameObject());
        return;
    }
    _instance = this;
    prepareInterstitial();
    requestBanner();
    dontDestroyOnLoad(&gameObject());
}

void AdsControl::update() {
    m_closed.reset();
}

void AdsControl::onDestroy() {
    if (_instance == this) _instance = nullptr;
}

void AdsControl::prepareInterstitial() {
    Advertising* ads = advertising();
    if (!ads) {
        Log::debug("AdsControl: no advertising service; no interstitials");
        return;
    }
    interstitial = ads->createInterstitial(InterID_Android);
    interstitial->closed.subscribe([this] {
        m_closed = std::move(interstitial);
        prepareInterstitial();
    });
    interstitial->load({});
}

void AdsControl::requestBanner() {
    Advertising* ads = advertising();
    if (!ads) return;
    bannerView = ads->createBanner(BannerID_Android, BannerPosition::Bottom);
    bannerView->load({});
}

void AdsControl::showAds() {
    // A request while nothing is loaded is not counted.
    if (!interstitial || !interstitial->isLoaded()) return;
    ++ShowNumber;
    if (ShowNumber < ShowInterstitialAfter) return;
    interstitial->show();
    ShowNumber = 0;
}

void AdsControl::ShowBanner() {
    if (bannerView) bannerView->show();
}

void AdsControl::HideBanner() {
    if (bannerView) bannerView->hide();
}
