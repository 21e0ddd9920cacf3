#include "platform/core/PlatformServices.hpp"

#include "platform/device/DesktopDevice.hpp"
#include "platform/net/CurlWebRequests.hpp"

std::unique_ptr<Device> PlatformServices::windowDevice() {
    return std::make_unique<DesktopDevice>();
}

std::unique_ptr<WebRequests> PlatformServices::webRequests() {
    return std::make_unique<CurlWebRequests>();
}
