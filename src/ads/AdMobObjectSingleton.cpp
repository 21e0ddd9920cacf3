/*
 * Holds the process-wide house-ad record, which a reset overwrites in place.
 */
#include "ads/AdMobObjectSingleton.hpp"

AdMobObjectSingleton& AdMobObjectSingleton::Instance() {
    static AdMobObjectSingleton instance;
    return instance;
}

void AdMobObjectSingleton::restoreDefaults() {
    Instance() = AdMobObjectSingleton();
}
