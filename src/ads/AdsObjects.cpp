/*
 * Builds the objects that carry the advertising behaviours and hands the same settings to each
 * behaviour it adds.
 */
#include "ads/AdsObjects.hpp"

#include "ads/AdMobObjectController.hpp"
#include "ads/AdsControl.hpp"
#include "ads/AdsController.hpp"
#include "ads/AdsRewarded.hpp"
#include "platform/core/GameObject.hpp"

void AdsObjects::createControllers(const AdsSettings& settings) {
    GameObject::create("AdsControl").addComponent<AdsControl>(settings);
    // `AdsRewarded` shares this object, so when `AdsController::start` keeps the object across
    // scene loads or destroys it as a duplicate, both behaviours are affected together.
    GameObject& mediation = GameObject::create("AdsController");
    mediation.addComponent<AdsController>(settings);
    mediation.addComponent<AdsRewarded>(settings);
}

AdMobObjectController& AdsObjects::addHouseAds(GameObject& other, const AdsSettings& settings) {
    return other.addComponent<AdMobObjectController>(settings);
}
