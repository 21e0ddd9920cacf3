/*
 * Defines the special members where the service types are complete, because `std::unique_ptr`
 * needs the full type to delete its object.
 */
#include "platform/core/Services.hpp"

#include "platform/ads/Advertising.hpp"
#include "platform/audio/Audio.hpp"
#include "platform/device/Device.hpp"
#include "platform/prefs/Preferences.hpp"
#include "platform/net/WebRequests.hpp"

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
