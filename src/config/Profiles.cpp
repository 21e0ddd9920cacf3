#include "config/Profiles.hpp"

#include "config/Catalog.hpp"
#include "config/ProfilePreferences.hpp"
#include "config/SavedProgress.hpp"
#include "config/StaticStrings.hpp"

#include "platform/core/Engine.hpp"

#include <algorithm>

namespace {
std::string numbered(const std::string& key, int profile) {
    return key + std::to_string(profile);
}

bool isProfile(int profile) {
    return profile >= 1 && profile <= ProfilePreferences::MAX_PROFILES;
}
} // namespace

Profiles::Profiles()
    : m_store(Engine::exists()
                  ? dynamic_cast<ProfilePreferences*>(Engine::instance().services().preferences.get())
                  : nullptr) {}

const std::vector<std::string>& Profiles::suggestedNames() {
    static const std::vector<std::string> names = {"Ana",  "Ben",  "Cleo", "Dario", "Eva", "Finn",
                                                   "Gabi", "Hugo", "Ines", "Jonas", "Lea", "Milo"};
    return names;
}

int Profiles::current() const {
    return m_store ? m_store->profile() : 1;
}

bool Profiles::exists(int profile) const {
    if (profile == 1) return true;
    return m_store && isProfile(profile) &&
           !m_store->getString(numbered(StaticStrings::PrefsProfileName, profile)).empty();
}

std::string Profiles::name(int profile) const {
    const std::string stored =
        m_store ? m_store->getString(numbered(StaticStrings::PrefsProfileName, profile)) : "";
    return stored.empty() ? Catalog::fill(StaticStrings::defaultProfileText, std::to_string(profile))
                          : stored;
}

int Profiles::color(int profile) const {
    const int stored =
        m_store ? m_store->getInt(numbered(StaticStrings::PrefsProfileColor, profile), -1) : -1;
    // Each profile has a colour of its own until one is chosen.
    return stored >= 0 && stored < COLORS ? stored : (profile - 1) % COLORS;
}

void Profiles::save(int profile, const std::string& name, int color) {
    if (!m_store || !isProfile(profile)) return;
    const std::string tidy = tidyName(name);
    m_store->setString(
        numbered(StaticStrings::PrefsProfileName, profile),
        tidy.empty() ? Catalog::fill(StaticStrings::defaultProfileText, std::to_string(profile)) : tidy);
    m_store->setInt(numbered(StaticStrings::PrefsProfileColor, profile), std::clamp(color, 0, COLORS - 1));
}

void Profiles::remove(int profile) {
    if (!m_store || !isProfile(profile)) return;
    const int inUse = m_store->profile();
    m_store->setProfile(profile);
    SavedProgress(m_store).resetProgress();
    m_store->setProfile(inUse);
    m_store->setString(numbered(StaticStrings::PrefsProfileName, profile), "");
    m_store->setInt(numbered(StaticStrings::PrefsProfileColor, profile), -1);
    if (inUse == profile) use(1);
}

void Profiles::use(int profile) {
    if (!m_store || !isProfile(profile)) return;
    m_store->setProfile(profile);
    m_store->setInt(StaticStrings::PrefsProfile, profile);
}

std::string Profiles::tidyName(const std::string& name) {
    const auto first = name.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    std::string tidy = name.substr(first, name.find_last_not_of(' ') - first + 1);
    std::size_t letters = 0;
    for (std::size_t i = 0; i < tidy.size(); ++i) {
        // A letter starts at every byte that does not continue a UTF-8 sequence.
        if ((static_cast<unsigned char>(tidy[i]) & 0xC0) != 0x80 && ++letters > MAX_NAME)
            return tidy.substr(0, i);
    }
    return tidy;
}
