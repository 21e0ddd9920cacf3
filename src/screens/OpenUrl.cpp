/*
 * Opens the address in Rate through the device service, or does nothing without a device.
 */
#include "screens/OpenUrl.hpp"

#include "platform/core/Engine.hpp"
#include "platform/device/Device.hpp"

OpenUrl::OpenUrl() {
    callable("RateButton", [this] { RateButton(); });
}

void OpenUrl::RateButton() {
    if (Device* device = Engine::instance().services().device.get()) device->openUrl(Rate);
}
