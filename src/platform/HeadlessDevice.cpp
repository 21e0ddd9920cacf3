/*
 * Records each URL in `m_opened` instead of opening it, and reports success.
 */
#include "platform/HeadlessDevice.hpp"

#include "platform/Log.hpp"

bool HeadlessDevice::launch(const std::string& url) {
    Log::debug("device: would open " + url);
    m_opened.push_back(url);
    return true;
}
