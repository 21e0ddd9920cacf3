/*
 * Keeps one rewarded video requested from the start and plays it on demand. Each time the video
 * closes, the `closed` event requests the next one.
 */
#include "ads/AdsRewarded.hpp"

#include "ads/VideoReward.hpp"
#include "platform/ads/Advertising.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Log.hpp"

void AdsRewarded::start() {
    m_ads = Engine::exists() ? Engine::instance().services().advertising.get() : nullptr;
    if (!m_ads) return;
    rewardVideo = &m_ads->rewardedVideo();
    // Subscribed before the first request; the handler captures `this`, so `onDestroy` has to
    // remove it.
    m_closed = rewardVideo->closed.subscribe([this] { requestVideo(); });
    requestVideo();
}

void AdsRewarded::onDestroy() {
    // The video belongs to the advertising service, so its pointer is used only while that same
    // service is still the current one.
    if (!rewardVideo || !Engine::exists() || Engine::instance().services().advertising.get() != m_ads) return;
    rewardVideo->closed.unsubscribe(m_closed);
}

void AdsRewarded::requestVideo() {
    rewardVideo->load({}, m_unitId);
}

void AdsRewarded::ShowRewardVideo() {
    if (!rewardVideo || !rewardVideo->isLoaded()) {
        Log::debug("Video failed to show.");
        return;
    }
    rewardVideo->show();
    VideoReward::pay();
}
