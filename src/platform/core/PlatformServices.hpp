#pragma once

#include <memory>

class Device;
class WebRequests;

/// The forms of the services that differ between the platforms the game is built for: the desktop
/// (a launcher program, curl) or the browser (its tabs, its fetch). The build links one form.
namespace PlatformServices {

/// The device service of a run with a window.
std::unique_ptr<Device> windowDevice();
/// The web requests of every run.
std::unique_ptr<WebRequests> webRequests();

} // namespace PlatformServices
