/*
 * Watches the camera distance until it first falls below one view width, then sets the whole
 * column sinking in the same frame, which keeps the spacing even.
 */
#include "objects/MovingPlatformVerticalMultiMain.hpp"

#include "config/GameManager.hpp"
#include "objects/MovingPlatformVerticalMultiSub.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"
#include "platform/render/Camera.hpp"

#include <cmath>

void MovingPlatformVerticalMultiMain::start() {
    player = GameObject::findWithTag("Player");
}

void MovingPlatformVerticalMultiMain::update() {
    // Nothing is started while time stands still, and started makes this happen once.
    if (Time::timeScale() == 0 || started) return;
    const Camera* camera = Camera::main();
    if (!camera) return;
    const float away = std::fabs(transform().position().x - camera->transform().position().x);
    if (away >= GameManager::Instance().cameraWidth) return;
    started = true;
    for (MovingPlatformVerticalMultiSub* small : smalls)
        small->startGoDown();
}
