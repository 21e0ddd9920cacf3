#pragma once

#include "platform/device/Device.hpp"

/// The desktop device: addresses open in the user's browser through a launcher program (xdg-open by
/// default), started directly with the address as its one argument, never through a shell. The
/// launcher runs detached: the game neither waits for it nor leaves it behind as a zombie.
class DesktopDevice final : public Device {
public:
    explicit DesktopDevice(DeviceSettings settings = {}, std::string launcher = "xdg-open")
        : Device(std::move(settings)), m_launcher(std::move(launcher)) {}

    /// The first of LC_ALL, LC_MESSAGES and LANG that is set, as the C library reads them.
    std::string locale() const override;

protected:
    bool launch(const std::string& url) override;

private:
    std::string m_launcher;
};
