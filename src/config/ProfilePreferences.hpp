#pragma once

#include "platform/prefs/Preferences.hpp"

#include <memory>
#include <string>
#include <string_view>

/// The preference store as the profile in use sees it. Up to `MAX_PROFILES` players keep their own
/// progress (coins, best scores, stars, unlocked levels, the power state, best times) in one store:
/// profile 1 under the keys as they are, so that a store written before profiles is profile 1's
/// with everything in it, and profile N ≥ 2 under the same keys prefixed "P<N>_" ("P2_COINS",
/// "P3_STARS7"). Every other key (settings, notices, the profiles' own names) is shared.
class ProfilePreferences : public Preferences {
public:
    static constexpr int MAX_PROFILES = 3;

    /// Reads and writes `store`, for profile `profile` (1 to `MAX_PROFILES`).
    ProfilePreferences(std::unique_ptr<Preferences> store, int profile);

    int profile() const { return m_profile; }
    /// Later reads and writes of progress go to `profile`'s keys.
    void setProfile(int profile);

    /// True for the keys that each profile keeps for itself.
    static bool isProgressKey(std::string_view key);
    /// The key under which `profile` stores `key`.
    static std::string storedKey(std::string_view key, int profile);
    /// The profile a stored key belongs to, 0 for a shared one.
    static int profileOf(std::string_view storedKey);

    int getInt(std::string_view key, int fallback = 0) override;
    void setInt(std::string_view key, int value) override;
    std::string getString(std::string_view key, std::string_view fallback = "") override;
    void setString(std::string_view key, std::string_view value) override;
    bool hasKey(std::string_view key) override;
    /// Every stored key of every profile, as stored.
    std::vector<std::pair<std::string, std::string>> entries() override;
    std::string problem() const override;

private:
    std::string mapped(std::string_view key) const { return storedKey(key, m_profile); }

    std::unique_ptr<Preferences> m_store;
    int m_profile;
};
