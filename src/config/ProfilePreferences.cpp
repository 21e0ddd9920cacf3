#include "config/ProfilePreferences.hpp"

#include "config/StaticStrings.hpp"

#include <algorithm>
#include <cctype>

namespace {
bool isDecimal(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

/// "P2_" for profile 2; profile 1 has none.
std::string prefixOf(int profile) {
    return profile <= 1 ? std::string() : "P" + std::to_string(profile) + "_";
}
} // namespace

ProfilePreferences::ProfilePreferences(std::unique_ptr<Preferences> store, int profile)
    : m_store(std::move(store)), m_profile(std::clamp(profile, 1, MAX_PROFILES)) {}

void ProfilePreferences::setProfile(int profile) {
    m_profile = std::clamp(profile, 1, MAX_PROFILES);
}

bool ProfilePreferences::isProgressKey(std::string_view key) {
    for (const std::string* whole :
         {&StaticStrings::PrefsCoins, &StaticStrings::PrefsPlayerState, &StaticStrings::PrefsMaxUnlockedLvl})
        if (key == *whole) return true;
    for (const std::string* prefix : {&StaticStrings::PrefsPoints, &StaticStrings::PrefsStars,
                                      &StaticStrings::PrefsUnlockedLevels, &StaticStrings::PrefsBestTime})
        if (key.starts_with(*prefix) && isDecimal(key.substr(prefix->size()))) return true;
    return false;
}

std::string ProfilePreferences::storedKey(std::string_view key, int profile) {
    return isProgressKey(key) ? prefixOf(profile) + std::string(key) : std::string(key);
}

int ProfilePreferences::profileOf(std::string_view stored) {
    for (int profile = 2; profile <= MAX_PROFILES; ++profile) {
        const std::string prefix = prefixOf(profile);
        if (stored.starts_with(prefix) && isProgressKey(stored.substr(prefix.size()))) return profile;
    }
    return isProgressKey(stored) ? 1 : 0;
}

int ProfilePreferences::getInt(std::string_view key, int fallback) {
    return m_store->getInt(mapped(key), fallback);
}

void ProfilePreferences::setInt(std::string_view key, int value) {
    m_store->setInt(mapped(key), value);
}

std::string ProfilePreferences::getString(std::string_view key, std::string_view fallback) {
    return m_store->getString(mapped(key), fallback);
}

void ProfilePreferences::setString(std::string_view key, std::string_view value) {
    m_store->setString(mapped(key), value);
}

bool ProfilePreferences::hasKey(std::string_view key) {
    return m_store->hasKey(mapped(key));
}

std::vector<std::pair<std::string, std::string>> ProfilePreferences::entries() {
    return m_store->entries();
}

std::string ProfilePreferences::problem() const {
    return m_store->problem();
}
