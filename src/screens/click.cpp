/*
 * Passes a press on to the ads control, if there is one.
 */
#include "screens/click.hpp"

#include "ads/AdsControl.hpp"

click::click() {
    callable("clickToshow", [this] { clickToshow(); });
}

void click::clickToshow() {
    if (AdsControl* control = AdsControl::Instance()) control->showAds();
}
