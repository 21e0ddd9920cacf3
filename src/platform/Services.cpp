/*
 * Defaults the constructor, destructor and moves where the service headers are included, so that
 * those types are complete when the members are generated.
 */
#include "platform/Services.hpp"

#include "platform/Advertising.hpp"
#include "platform/Audio.hpp"
#include "platform/Device.hpp"
#include "platform/Preferences.hpp"
#include "platform/WebRequests.hpp"

Services::Services() = default;
Services::~Services() = default;
Services::Services(Services&&) noexcept = default;
Services& Services::operator=(Services&&) noexcept = default;
