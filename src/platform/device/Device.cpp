/*
 * Screens what the game wants opened outside itself and passes on only what fits a strict shape. A
 * store page is an identifier joined to the configured address, and it goes through `openUrl` like
 * any other address, so that setting is checked too. The virtual `launch` is reached only from
 * there, after the checks, and its result is returned unchanged.
 */
#include "platform/device/Device.hpp"

#include "platform/core/Engine.hpp"
#include "platform/input/Input.hpp"
#include "platform/core/Log.hpp"

#include <algorithm>
#include <cctype>

namespace {

/// Longer addresses are refused; browsers and stores do not take them either.
constexpr std::size_t MAX_ADDRESS_LENGTH = 2048;
constexpr std::size_t MAX_IDENTIFIER_LENGTH = 255;

// Excludes the space and DEL as well as control characters. Bytes from 0x80 up fail whether `char`
// is signed (negative, so below 0x20) or unsigned (above 0x7f).
bool printableAscii(char c) {
    return c > 0x20 && c < 0x7f;
}

/// The text with everything unprintable replaced, so that a hostile address cannot forge log lines.
std::string forLog(std::string_view text) {
    // Only the first 200 characters are shown, and the dots after them tell that the text was
    // longer.
    std::string shown(text.substr(0, 200));
    std::replace_if(
        shown.begin(), shown.end(), [](char c) { return !printableAscii(c) && c != ' '; }, '?');
    return "\"" + shown + (text.size() > 200 ? "...\"" : "\"");
}

// Only the address is lowered, so `scheme` must be given in lower case. The size test has to come
// first, because `std::equal` does not check where `url` ends.
bool startsWithScheme(std::string_view url, std::string_view scheme) {
    return url.size() >= scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

bool isNamePart(std::string_view part) {
    return !part.empty() && std::isalpha(static_cast<unsigned char>(part[0])) &&
           std::all_of(part.begin(), part.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

} // namespace

bool Device::backKeyPressed() const {
    return Engine::exists() && Input::getKeyDown(Key::Escape);
}

bool Device::openUrl(std::string_view url) {
    if (!isWebAddress(url)) {
        Log::debug("device: refused to open " + forLog(url) + ": only http and https addresses are opened");
        return false;
    }
    return launch(std::string(url));
}

bool Device::openStorePage(std::string_view applicationId) {
    if (!isApplicationId(applicationId)) {
        Log::debug("device: refused to open the store page for " + forLog(applicationId) +
                   ": not an application identifier such as org.example.app");
        return false;
    }
    return openUrl(m_settings.storePageAddress + std::string(applicationId));
}

bool Device::isWebAddress(std::string_view url) {
    if (url.size() > MAX_ADDRESS_LENGTH || !std::all_of(url.begin(), url.end(), printableAscii)) return false;
    std::size_t hostStart = startsWithScheme(url, "http://") ? 7 : startsWithScheme(url, "https://") ? 8 : 0;
    if (hostStart == 0) return false;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    return (hostEnd == std::string_view::npos ? url.size() : hostEnd) > hostStart;
}

bool Device::isApplicationId(std::string_view id) {
    if (id.size() > MAX_IDENTIFIER_LENGTH) return false;
    int parts = 0;
    for (std::size_t start = 0;;) {
        std::size_t dot = id.find('.', start);
        // Without a further dot the count is huge and `substr` stops at the end of the text.
        // Leading, doubled and trailing dots give an empty part, which is refused: "a.b." fails on
        // its third part.
        if (!isNamePart(id.substr(start, dot - start))) return false;
        ++parts;
        if (dot == std::string_view::npos) return parts >= 2;
        start = dot + 1;
    }
}
