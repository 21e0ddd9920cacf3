#pragma once

#include <string>
#include <vector>

class ProfilePreferences;

/// The players of one device, chosen on the title: up to three profiles, each with a name and a
/// colour, each with its own progress (`ProfilePreferences`). Profile 1 always exists; 2 and 3 exist
/// once created (a stored name). Names, colours and the profile in use are shared keys:
/// PROFILE_NAME<N>, PROFILE_COLOR<N> and PROFILE. Without a profile store only profile 1 is there.
class Profiles {
public:
    static constexpr int COLORS = 6;
    /// Longest name, in letters.
    static constexpr std::size_t MAX_NAME = 12;

    /// Uses the running engine's preference store when it keeps profiles.
    Profiles();
    explicit Profiles(ProfilePreferences* store) : m_store(store) {}

    /// Names offered to pick from, for players without a keyboard.
    static const std::vector<std::string>& suggestedNames();

    int current() const;
    bool exists(int profile) const;
    /// The stored name, or "Player N" in the texts' language when none was given.
    std::string name(int profile) const;
    /// Index into the game's profile colours, 0 to `COLORS` − 1.
    int color(int profile) const;

    /// Creates or renames `profile` (a name cut to `MAX_NAME` letters; empty keeps the default).
    void save(int profile, const std::string& name, int color);
    /// Forgets `profile`'s progress and name; the profile in use goes back to 1 when it was this one.
    /// Profile 1 stays, erased, under its default name.
    void remove(int profile);
    /// Switches the progress read and written from now on to `profile` and keeps the choice.
    void use(int profile);

    /// `name` without spaces at either end, cut to `MAX_NAME` letters (UTF-8 aware).
    static std::string tidyName(const std::string& name);

private:
    ProfilePreferences* m_store;
};
