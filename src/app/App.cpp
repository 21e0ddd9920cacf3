#include "app/App.hpp"

#include "app/CommandLine.hpp"
#include "app/GameRun.hpp"
#include "app/MapCheck.hpp"

#include "config/ProfilePreferences.hpp"

#include "platform/core/Assets.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <cstdio>
#include <iostream>

namespace {

/// The shared keys first, then each profile's under a comment line naming it.
int dumpPreferences(const CommandLine& line) {
    SqlitePreferences preferences(line.prefsFile.empty() ? SqlitePreferences::defaultPath()
                                                         : std::filesystem::path(line.prefsFile));
    const auto entries = preferences.entries();
    for (int profile = 0; profile <= ProfilePreferences::MAX_PROFILES; ++profile) {
        bool headed = false;
        for (const auto& [key, value] : entries) {
            if (ProfilePreferences::profileOf(key) != profile) continue;
            if (!headed)
                std::cout << (profile == 0 ? std::string("# shared") : "# profile " + std::to_string(profile))
                          << '\n';
            headed = true;
            std::cout << key << '=' << value << '\n';
        }
    }
    // A store that could not be opened has logged why; its empty listing says nothing about the file.
    return preferences.persistent() ? 0 : 1;
}

} // namespace

int App::main(int argc, char** argv) {
    std::string error;
    auto line = CommandLine::parse(argc, argv, error);
    if (!line) {
        std::fprintf(stderr, "hopland: %s\n", error.c_str());
        return 2;
    }
    if (line->help) {
        std::fputs(CommandLine::usage(), stdout);
        return 0;
    }
    if (line->dumpPrefs) return dumpPreferences(*line);
    if (line->checkMaps)
        return MapCheck::run(line->checkMapsDir.empty() ? Assets::path("maps")
                                                        : std::filesystem::path(line->checkMapsDir));
#ifdef __EMSCRIPTEN__
    // In a browser the frames run after main has returned; the run lives as long as the page.
    return (new GameRun(*line))->run();
#else
    return GameRun(*line).run();
#endif
}
