#include "platform/core/PlatformServices.hpp"

#include "platform/device/WebDevice.hpp"
#include "platform/net/FetchWebRequests.hpp"

std::unique_ptr<Device> PlatformServices::windowDevice() {
    return std::make_unique<WebDevice>();
}

std::unique_ptr<WebRequests> PlatformServices::webRequests() {
    return std::make_unique<FetchWebRequests>();
}
