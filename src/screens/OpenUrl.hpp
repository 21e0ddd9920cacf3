#pragma once

#include "platform/core/Behaviour.hpp"

#include <string>

/// A link button: opens the web address `Rate` in the browser.
class OpenUrl : public Behaviour {
public:
    OpenUrl();

    /// The address to open; the device refuses anything but http and https.
    std::string Rate;

    void RateButton();
};
