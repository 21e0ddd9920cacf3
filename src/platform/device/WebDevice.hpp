#pragma once

#include "platform/device/Device.hpp"

/// The device in a browser: addresses open in a new tab, with no link back to the game's page.
class WebDevice final : public Device {
public:
    explicit WebDevice(DeviceSettings settings = {}) : Device(std::move(settings)) {}

    /// The browser's first language (navigator.language).
    std::string locale() const override;

    void setPageText(std::string_view id, std::string_view text) override;

protected:
    bool launch(const std::string& url) override;
};
