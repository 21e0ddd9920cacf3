#include "objects/MovingPlatformVerticalMultiMain.hpp"

#include "objects/MovingPlatformVerticalMultiSub.hpp"
#include "objects/ViewWidthsFromCamera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

void MovingPlatformVerticalMultiMain::start() {
    player = GameObject::findWithTag("Player");
}

void MovingPlatformVerticalMultiMain::update() {
    if (Time::timeScale() == 0 || started) return;
    if (viewWidthsFromCamera(gameObject()) >= 1) return;
    started = true;
    for (MovingPlatformVerticalMultiSub* small : smalls)
        small->startGoDown();
}
