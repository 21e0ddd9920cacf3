/*
 * Holds the process-wide settings, built on the first call and handed out by reference, so a
 * change is seen by later readers.
 */
#include "ads/AdsSettings.hpp"

AdsSettings& AdsSettings::current() {
    static AdsSettings settings;
    return settings;
}
