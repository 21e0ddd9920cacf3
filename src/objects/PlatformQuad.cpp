/*
 * Measures the camera distance in each unpaused frame and starts the platforms together the first
 * time it is below one view width; `started` prevents a repeat.
 */
#include "objects/PlatformQuad.hpp"

#include "objects/Moving_Platform_Big.hpp"
#include "objects/ViewWidthsFromCamera.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Time.hpp"

void PlatformQuad::start() {
    player = GameObject::findWithTag("Player");
}

void PlatformQuad::update() {
    if (Time::timeScale() == 0 || started) return;
    if (viewWidthsFromCamera(gameObject()) >= 1) return;
    started = true;
    for (Moving_Platform_Big* small : smalls)
        small->StartRotation();
}
