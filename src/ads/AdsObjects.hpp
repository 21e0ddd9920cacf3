#pragma once

#include "ads/AdsSettings.hpp"

class GameObject;
class AdMobObjectController;

/// The advertising objects the menu scene carries. Each keeps itself across scene loads; the copies
/// made by a later visit to the menu remove themselves, so one of each lives per process.
class AdsObjects {
public:
    AdsObjects() = delete;

    /// The interstitial and banner control, and the mediation controller with the rewarded video.
    static void createControllers(const AdsSettings& settings = AdsSettings::current());
    /// The house-ad client on `other`, the dialog holder's object that it sends "Init" once.
    static AdMobObjectController& addHouseAds(GameObject& other,
                                              const AdsSettings& settings = AdsSettings::current());
};
