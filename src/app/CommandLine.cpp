#include "app/CommandLine.hpp"

#include "config/Catalog.hpp"
#include "config/ProfilePreferences.hpp"
#include "config/StaticStrings.hpp"
#include "platform/device/Device.hpp"

#include <charconv>
#include <cstring>

namespace {
template <class T> bool parseNumber(const char* text, T& out) {
    // from_chars stops at the first character that does not fit, so the end is compared too: "12x"
    // parses as 12 but leaves "x" and is refused. Empty text, a number too big for T and a minus
    // sign for an unsigned T fail through the error code.
    const char* end = text + std::strlen(text);
    auto [ptr, ec] = std::from_chars(text, end, out);
    return ec == std::errc() && ptr == end;
}

// `--record --headless` means a forgotten file name, not a recording called "--headless".
bool isOption(const char* arg) {
    return std::strncmp(arg, "--", 2) == 0;
}

std::string languageList() {
    std::string list;
    for (const std::string& code : Catalog::languages())
        list += (list.empty() ? "" : ", ") + code;
    return list;
}
} // namespace

const char* CommandLine::usage() {
    return "usage: hopland [options]\n"
           "  --level N           skip the menu and play level N\n"
           "  --map FILE          play any TMX or Tiled JSON map as the level (counts as --level, default "
           "1)\n"
           "  --watch             with --map: play the map again from the last checkpoint or the hero's\n"
           "                      place whenever it, a tile set or a template it uses is saved\n"
           "  --headless          no window and no sound; fixed 1/60 s frames\n"
           "  --frames K          quit after K frames\n"
           "  --seed S            seed of every random draw\n"
           "  --prefs FILE        preference store to use\n"
           "  --input FILE        play a recorded input track\n"
           "  --record FILE       record this run's input to FILE\n"
           "  --bot               let the autoplay policy steer the hero\n"
           "  --novice            the same, its keys pressed late and unevenly, as a new player does\n"
           "  --screenshot PNG    write the last rendered frame\n"
           "  --dump-prefs        print every stored key=value and exit\n"
           "  --profile N         play as profile N (1 to 3) instead of the one chosen last\n"
           "  --lang CODE         texts in this language (en, es, de, fr, pt); headless runs use en\n"
           "  --check-maps [DIR]  load and place every map, one line per map\n"
           "  --house-ads URL     ask this house-ad server (an http(s) query page ending in ?)\n"
           "  --show-fps          show the frames per second and the frame time (F3 toggles it)\n"
           "  --help              this text\n"
           "exit status: 0 when all went well, 1 when the run failed (a level, file or device), 2 for a\n"
           "mistake in the options\n";
}

std::optional<CommandLine> CommandLine::parse(int argc, char** argv, std::string& error) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc || isOption(argv[i + 1])) {
                error = arg + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        auto number = [&](auto& out, const char* what) {
            const char* text = value(what);
            if (!text) return false;
            if (!parseNumber(text, out)) {
                error = arg + " needs " + what + ", got '" + text + "'";
                return false;
            }
            return true;
        };
        auto text = [&](std::string& out, const char* what) {
            const char* v = value(what);
            if (v) out = v;
            return v != nullptr;
        };
        bool ok = true;
        if (arg == "--level") {
            int n = 0;
            ok = number(n, "a level number");
            if (ok && (n < 1 || n > StaticStrings::LevelsCount)) {
                error = "--level needs a level number from 1 to " +
                        std::to_string(StaticStrings::LevelsCount) + ", got '" + std::to_string(n) + "'";
                ok = false;
            }
            if (ok) line.level = n;
        } else if (arg == "--frames") {
            long long k = 0;
            ok = number(k, "a frame count");
            if (ok && k < 0) {
                error = "--frames needs a frame count of 0 or more";
                ok = false;
            }
            if (ok) line.frames = k;
        } else if (arg == "--seed") {
            unsigned long long s = 0;
            ok = number(s, "a seed");
            if (ok) line.seed = s;
        } else if (arg == "--map") {
            ok = text(line.mapFile, "a map file");
        } else if (arg == "--prefs") {
            ok = text(line.prefsFile, "a file");
        } else if (arg == "--input") {
            ok = text(line.inputFile, "an input track file");
        } else if (arg == "--record") {
            ok = text(line.recordFile, "a file");
        } else if (arg == "--screenshot") {
            ok = text(line.screenshotFile, "a PNG file");
        } else if (arg == "--watch") {
            line.watch = true;
        } else if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--bot") {
            line.bot = true;
        } else if (arg == "--novice") {
            line.bot = true;
            line.novice = true;
        } else if (arg == "--show-fps") {
            line.showFps = true;
        } else if (arg == "--dump-prefs") {
            line.dumpPrefs = true;
        } else if (arg == "--check-maps") {
            line.checkMaps = true;
            if (i + 1 < argc && !isOption(argv[i + 1])) line.checkMapsDir = argv[++i];
        } else if (arg == "--profile") {
            int n = 0;
            ok = number(n, "a profile number");
            if (ok && (n < 1 || n > ProfilePreferences::MAX_PROFILES)) {
                error = "--profile needs a profile number from 1 to " +
                        std::to_string(ProfilePreferences::MAX_PROFILES) + ", got '" + std::to_string(n) +
                        "'";
                ok = false;
            }
            if (ok) line.profile = n;
        } else if (arg == "--lang") {
            ok = text(line.language, "a language code");
            if (ok && !Catalog::isLanguage(line.language)) {
                error =
                    "--lang needs one of the languages " + languageList() + ", got '" + line.language + "'";
                ok = false;
            }
        } else if (arg == "--house-ads") {
            ok = text(line.houseAdsUrl, "a server address");
            if (ok && (!Device::isWebAddress(line.houseAdsUrl) || !line.houseAdsUrl.ends_with('?'))) {
                error =
                    "--house-ads needs an http or https address ending in ?, got '" + line.houseAdsUrl + "'";
                ok = false;
            }
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else {
            error = "unknown option '" + arg + "' (see --help)";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (line.watch && line.mapFile.empty()) {
        error = "--watch needs --map FILE (the map to reload when it is saved)";
        return std::nullopt;
    }
    if (!line.screenshotFile.empty() && !line.headless) {
        error = "--screenshot needs --headless (a run in a window keeps no picture of its frames)";
        return std::nullopt;
    }
    return line;
}
