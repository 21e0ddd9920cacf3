#pragma once

#include "platform/ads/AdSlot.hpp"
#include "platform/ads/BannerAd.hpp"
#include "platform/ads/InterstitialAd.hpp"
#include "platform/ads/InterstitialService.hpp"
#include "platform/ads/RewardedVideoAd.hpp"
#include "platform/ads/VideoAdService.hpp"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

/// The advertising services: interstitial and banner units of a first service, a second interstitial
/// service, a rewarded-video unit and a video service with placements.
///
/// The unit classes hold the state every implementation shares; an implementation only decides how
/// loads and shows end (the protected hooks) and answers through the `AdSlot`. Every answer and event
/// arrives during `update`, which the engine calls once a frame on the game thread with the frame's
/// real seconds (advertisements run on while the game is frozen).
class Advertising {
public:
    virtual ~Advertising();
    Advertising(const Advertising&) = delete;
    Advertising& operator=(const Advertising&) = delete;

    /// A new interstitial unit of the first service.
    std::unique_ptr<InterstitialAd> createInterstitial(std::string unitId);
    /// A new full-width banner of the first service.
    std::unique_ptr<BannerAd> createBanner(std::string unitId,
                                           BannerPosition position = BannerPosition::Bottom);
    /// The second interstitial service, the rewarded-video unit and the video service (one each).
    InterstitialService& interstitialService();
    RewardedVideoAd& rewardedVideo();
    VideoAdService& videoService();

    /// Moves the implementation on by `realSeconds`, then delivers every answer given so far, in order.
    /// Answers given while delivering wait for the next update.
    void update(float realSeconds);
    /// Runs `change` during the next update (for the services this object owns).
    void later(std::function<void()> change) { m_posted.emplace_back(nullptr, std::move(change)); }

    /// Every live advertisement, in creation order.
    const std::vector<AdSlot*>& slots() const { return m_slots; }

protected:
    Advertising() = default;

    /// Runs first in every update.
    virtual void advance(float realSeconds) = 0;
    /// `slot` started loading; answer with `loadSucceeded` or `loadFailed`.
    virtual void loadRequested(AdSlot& slot) = 0;
    /// `slot` is to be shown; answer with `opened`, then `ended` (banners: until `hideRequested`).
    virtual void showRequested(AdSlot& slot) = 0;
    /// A showing banner was hidden.
    virtual void hideRequested(AdSlot& /*slot*/) {}
    /// `slot` is being destroyed; drop every reference to it.
    virtual void slotGone(AdSlot& /*slot*/) {}

private:
    friend class AdSlot;
    void adopt(AdSlot& slot) { m_slots.push_back(&slot); }
    void forget(AdSlot& slot);
    void post(AdSlot& slot, std::function<void()> change) { m_posted.emplace_back(&slot, std::move(change)); }

    using Posted = std::vector<std::pair<AdSlot*, std::function<void()>>>;
    std::vector<AdSlot*> m_slots;
    Posted m_posted;
    Posted m_delivering;
    std::unique_ptr<InterstitialService> m_interstitialService;
    std::unique_ptr<RewardedVideoAd> m_rewardedVideo;
    std::unique_ptr<VideoAdService> m_videoService;
};
