#pragma once

#include <string>

/// The configured values of the advertising controllers: the scene settings the menu scene gives
/// them. One set lives for the process; the command line may change it before the menu starts.
struct AdsSettings {
    /// Which way `AdsController` picks a network for an interstitial request.
    enum class DisplayType { SEQUENCE = 0, FALLBACK = 1 };

    /// An interstitial is shown on every `ShowInterstitialAfter`-th request to `AdsControl`.
    int ShowInterstitialAfter = 3;
    std::string InterID_Android = "hopland-interstitial";
    std::string BannerID_Android = "hopland-banner";

    DisplayType displayType = DisplayType::SEQUENCE;
    /// Display positions of the three network slots (1 the first); 0 or less switches a slot off.
    int audienceNetworkOrder = 1;
    int firstServiceOrder = 2;
    int secondServiceOrder = 3;
    std::string firstServiceInterstitialID_Android = "hopland-mediated-interstitial";
    std::string secondServiceAppID_Android = "hopland-app";
    std::string secondServiceSignature_Android = "hopland-signature";
    bool ShowAdOnStart = false;
    bool ShowAdOnGameOver = false;
    bool ShowAdOnPause = false;
    bool ShowAdOnLevelFinish = false;

    std::string videoGameID_Android = "hopland-video";
    std::string rewardedVideoPlacement = "rewardedVideo";
    std::string RewardedVideoID_Android = "hopland-rewarded";

    /// The house-ad server's query page, ending in "?"; empty: no server, no request.
    std::string APIUrl;
    std::string AndroidCallerID = "android";

    /// The set of this process.
    static AdsSettings& current();
};
