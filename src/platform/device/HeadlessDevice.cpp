/*
 * Logs and records each address in place of opening it, and always reports success.
 */
#include "platform/device/HeadlessDevice.hpp"

#include "platform/core/Log.hpp"

bool HeadlessDevice::launch(const std::string& url) {
    Log::debug("device: would open " + url);
    m_opened.push_back(url);
    return true;
}
