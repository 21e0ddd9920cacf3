#pragma once

#include <optional>
#include <string>

/// The options of `hopland` (all combinable).
struct CommandLine {
    std::optional<int> level;               ///< --level N: skip the menu and play level N
    std::string mapFile;                    ///< --map FILE: play this TMX (or Tiled JSON) file as the level
    bool watch = false;                     ///< --watch: reload the --map file when it is saved
    bool headless = false;                  ///< --headless: no window, no sound, fixed 1/60 s frames
    std::optional<long long> frames;        ///< --frames K: quit after K frames
    std::optional<unsigned long long> seed; ///< --seed S
    std::string prefsFile;                  ///< --prefs FILE
    std::string inputFile;                  ///< --input FILE
    std::string recordFile;                 ///< --record FILE
    bool bot = false;                       ///< --bot (or --novice)
    bool novice = false;                    ///< --novice
    std::string screenshotFile;             ///< --screenshot PNG (only with --headless)
    bool dumpPrefs = false;                 ///< --dump-prefs
    bool checkMaps = false;                 ///< --check-maps [DIR]
    std::string checkMapsDir;
    std::optional<int> profile; ///< --profile N: play as profile N (1 to 3)
    std::string language;       ///< --lang CODE: the texts' language (headless runs use English without it)
    std::string houseAdsUrl;    ///< --house-ads URL: the house-ad server's query page
    bool showFps = false;       ///< --show-fps: start with the frame-rate overlay shown (F3 toggles it)
    bool help = false;

    /// Parses the arguments; on a mistake returns nothing and sets `error`.
    static std::optional<CommandLine> parse(int argc, char** argv, std::string& error);
    /// The usage text printed by --help.
    static const char* usage();
};
