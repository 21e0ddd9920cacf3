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

EM_JS(void, browserLanguage, (char* out, int size), {
    stringToUTF8(navigator.language || "", out, size);
});

EM_JS(void, writePageText, (const char* id, const char* text), {
    const element = document.getElementById(UTF8ToString(id));
    if (element) element.textContent = UTF8ToString(text);
});
// clang-format on

} // namespace

bool WebDevice::launch(const std::string& url) {
    if (openTab(url.c_str())) return true;
    Log::debug("device: the browser did not open " + url);
    return false;
}

std::string WebDevice::locale() const {
    // Language tags are short ("zh-Hant-TW"); a longer one is cut, and only its start is read.
    char language[64] = {};
    browserLanguage(language, sizeof language);
    return language;
}

void WebDevice::setPageText(std::string_view id, std::string_view text) {
    writePageText(std::string(id).c_str(), std::string(text).c_str());
}
