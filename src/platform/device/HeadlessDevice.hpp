#pragma once

#include "platform/device/Device.hpp"

#include <vector>

/// A device with no system behind it, for tests, bots and `--headless`: addresses that pass the
/// checks are logged and recorded instead of opened, and tests may turn the screen.
class HeadlessDevice final : public Device {
public:
    using Device::Device;

    /// Every address handed on so far, in order.
    const std::vector<std::string>& opened() const { return m_opened; }
    /// Makes `orientation()` report another way of holding the screen.
    void setOrientation(ScreenOrientation orientation) { reportOrientation(orientation); }

protected:
    bool launch(const std::string& url) override;

private:
    std::vector<std::string> m_opened;
};
