#include "screens/click.hpp"

#include "platform/core/Log.hpp"

click::click() {
    callable("clickToshow", [this] { clickToshow(); });
}

void click::clickToshow() {
    // The interstitial control comes with the advertising; until it exists the request ends here.
    Log::debug("click: interstitial requested, no advertising control in this build");
}
