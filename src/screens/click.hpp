#pragma once

#include "platform/core/Behaviour.hpp"

/// A menu control that asks for an interstitial advertisement when pressed.
class click : public Behaviour {
public:
    click();

    void clickToshow();
};
