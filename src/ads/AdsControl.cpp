/*
 * Runs the game's interstitial and banner from one instance that outlives scene changes. Both are
 * loaded on waking, and each interstitial that closes is replaced by a newly loaded one. While one
 * is on screen, lateUpdate holds game time at 0 and interstitialClosed gives it back. The banner
 * shows only when it is wanted and no player controller exists.
 */
#include "ads/AdsControl.hpp"

#include "config/GameManager.hpp"
#include "platform/ads/Advertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Time.hpp"

#include <utility>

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
        // A second instance removes itself before it loads any ads; onDestroy then leaves the
        // first one registered.
        destroy(&gameObject());
        return;
    }
    _instance = this;
    prepareInterstitial();
    requestBanner();
    dontDestroyOnLoad(&gameObject());
}

void AdsControl::update() {
    // Releases the closed interstitial here, outside its own closed event, which was still running
    // when it was set aside.
    m_closed.reset();
    followPlay();
}

void AdsControl::followPlay() {
    // The strip would cover the on-screen controls: it shows outside levels only.
    const bool shown = m_bannerWanted && !GameManager::Instance().playerController;
    if (!bannerView || shown == m_bannerShown) return;
    m_bannerShown = shown;
    shown ? bannerView->show() : bannerView->hide();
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
    interstitial->opened.subscribe([this] { m_onScreen = true; });
    interstitial->closed.subscribe([this] { interstitialClosed(); });
    interstitial->load({});
}

void AdsControl::interstitialClosed() {
    m_onScreen = false;
    // Time is restored only if lateUpdate stopped it, so a game that was already paused stays
    // paused.
    if (std::exchange(m_heldGame, false)) Time::setTimeScale(m_resumeTimeScale);
    m_closed = std::move(interstitial);
    prepareInterstitial();
}

void AdsControl::lateUpdate() {
    // Checked each frame, so a time scale set during the ad is saved and held too. A scale of 0 is
    // skipped, or it would replace the value to resume with.
    if (!m_onScreen || Time::timeScale() == 0) return;
    m_resumeTimeScale = Time::timeScale();
    m_heldGame = true;
    Time::setTimeScale(0);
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
    // With a threshold of 3, two calls only count and the third shows the ad and starts again from
    // 0.
    if (ShowNumber < ShowInterstitialAfter) return;
    interstitial->show();
    ShowNumber = 0;
}

void AdsControl::ShowBanner() {
    m_bannerWanted = true;
    followPlay();
}

void AdsControl::HideBanner() {
    m_bannerWanted = false;
    followPlay();
}
