#pragma once

#include "ads/AdsSettings.hpp"
#include "platform/core/Behaviour.hpp"

#include <cstdint>
#include <string>

class Advertising;
class RewardedVideoAd;

/// A rewarded-video unit that pays the store's video reward in coins. The reward is paid as soon as
/// the video starts; the service's own rewarded event pays nothing.
class AdsRewarded : public Behaviour {
public:
    /// Takes the configured rewarded-video unit identifier.
    explicit AdsRewarded(const AdsSettings& settings = AdsSettings::current())
        : m_unitId(settings.RewardedVideoID_Android) {}

    /// Shows the loaded video and pays the reward at once; without one only logs. Bound to a button.
    void ShowRewardVideo();

protected:
    void start() override;
    void onDestroy() override;

private:
    void requestVideo();

    std::string m_unitId;
    Advertising* m_ads = nullptr;
    RewardedVideoAd* rewardVideo = nullptr;
    std::uint64_t m_closed = 0;
};
