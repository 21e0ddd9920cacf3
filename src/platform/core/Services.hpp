#pragma once

#include <memory>

class Preferences;
class Audio;
class Device;
class Advertising;
class WebRequests;

/// The platform services the game calls besides objects and physics. The engine owns one set; the
/// program installs the real implementations and tests install local or scripted ones. A service
/// that was never installed is nullptr: callers treat that as a missing reference.
struct Services {
    Services();
    ~Services();
    Services(Services&&) noexcept;
    Services& operator=(Services&&) noexcept;

    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Device> device;
    std::unique_ptr<Advertising> advertising;
    std::unique_ptr<WebRequests> web;
};
