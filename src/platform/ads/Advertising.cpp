/*
 * Creates the advertising units and services and delivers the answers queued by their slots.
 * Posted changes move to a second list before they run, and forget clears a dying slot out of both
 * lists, so no queued change reaches a destroyed slot.
 */
#include "platform/ads/Advertising.hpp"

#include <algorithm>

Advertising::~Advertising() {
    // Destroying a slot calls back into forget, so the owned services go while the lists still
    // exist. Units held by callers may live on, and are detached below.
    m_videoService.reset();
    m_rewardedVideo.reset();
    m_interstitialService.reset();
    for (AdSlot* slot : m_slots)
        slot->m_host = nullptr;
}

std::unique_ptr<InterstitialAd> Advertising::createInterstitial(std::string unitId) {
    return std::make_unique<InterstitialAd>(*this, std::move(unitId));
}

std::unique_ptr<BannerAd> Advertising::createBanner(std::string unitId, BannerPosition position) {
    return std::make_unique<BannerAd>(*this, std::move(unitId), position);
}

InterstitialService& Advertising::interstitialService() {
    if (!m_interstitialService) m_interstitialService = std::make_unique<InterstitialService>(*this);
    return *m_interstitialService;
}

RewardedVideoAd& Advertising::rewardedVideo() {
    if (!m_rewardedVideo) m_rewardedVideo = std::make_unique<RewardedVideoAd>(*this);
    return *m_rewardedVideo;
}

VideoAdService& Advertising::videoService() {
    if (!m_videoService) m_videoService = std::make_unique<VideoAdService>(*this);
    return *m_videoService;
}

void Advertising::update(float realSeconds) {
    advance(realSeconds);
    m_delivering = std::exchange(m_posted, {});
    // Index loop: a change may destroy a slot, which blanks its later entries here.
    for (std::size_t i = 0; i < m_delivering.size(); ++i) {
        // Moved out first, so that a change which destroys its own slot does not have its closure
        // blanked while running.
        auto change = std::move(m_delivering[i].second);
        if (change) change();
    }
    m_delivering.clear();
}

void Advertising::forget(AdSlot& slot) {
    slotGone(slot);
    std::erase(m_slots, &slot);
    std::erase_if(m_posted, [&](const auto& entry) { return entry.first == &slot; });
    // Blanked rather than erased, because update may be walking this list by index.
    for (auto& entry : m_delivering)
        if (entry.first == &slot) entry.second = nullptr;
}
