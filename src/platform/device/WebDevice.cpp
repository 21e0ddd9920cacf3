#include "platform/device/WebDevice.hpp"

#include "platform/core/Log.hpp"

#include <emscripten.h>

namespace {

// A page may refuse new tabs (a pop-up blocker); window.open then throws or returns nothing. With
// "noopener" it returns nothing even when the tab opened, so only a throw counts as a refusal.
// clang-format off: the script is JavaScript, not C++.
EM_JS(int, openTab, (const char* url), {
    try {
        window.open(UTF8ToString(url), '_blank', 'noopener,noreferrer');
        return 1;
    } catch (e) {
        return 0;
    }
});
// clang-format on

} // namespace

bool WebDevice::launch(const std::string& url) {
    if (openTab(url.c_str())) return true;
    Log::debug("device: the browser did not open " + url);
    return false;
}
