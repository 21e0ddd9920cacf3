/*
 * Command line entry point that checks the arguments and passes the operands to info, check or
 * render. Each command loads its maps with TmxMap::loadFile and returns the exit status for main
 * to pass on. Load failures go to standard error and give 1, while a wrong call goes through
 * usageError and gives 2.
 */
#include "MapSummary.hpp"

#include "level/MapRules.hpp"

#include "platform/tmx/MapRenderer.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int EXIT_USAGE = 2;

constexpr std::string_view USAGE = R"(usage: hopland-map info FILE...
       hopland-map render FILE OUT.png
       hopland-map check FILE...

  info    prints each map's one-line description and a summary of its tile sets,
          layers and objects; every file is checked even when one fails
  render  draws the map's visible layers at their native pixel size into a PNG
  check   checks each level map against the rules of the level format that the game
          does not report itself, one line per broken rule
  --help  shows this text

Exit status: 0 on success, 1 when a map or picture cannot be read or written or a map breaks
a rule, 2 on bad usage.
)";

int usageError(const std::string& message) {
    std::cerr << "hopland-map: " << message << "\n" << USAGE;
    return EXIT_USAGE;
}

// A file that fails to load is reported and skipped, and the status stays 1 even if later files
// load.
int info(const std::vector<std::string>& files) {
    int status = 0;
    for (const std::string& file : files) {
        TmxLoadResult result = TmxMap::loadFile(file);
        if (!result) {
            std::cerr << "hopland-map: " << result.error << "\n";
            status = 1;
            continue;
        }
        std::cout << summarizeMap(*result.map);
    }
    return status;
}

int check(const std::vector<std::string>& files) {
    int status = 0;
    for (const std::string& file : files) {
        TmxLoadResult result = TmxMap::loadFile(file);
        if (!result) {
            std::cerr << "hopland-map: " << result.error << "\n";
            status = 1;
            continue;
        }
        // Broken rules are the result asked for, so they go to standard output, unlike load
        // errors. A map without problems prints nothing.
        for (const std::string& problem : MapRules::check(*result.map)) {
            std::cout << problem << "\n";
            status = 1;
        }
    }
    return status;
}

int render(const std::string& file, const std::string& output) {
    TmxLoadResult result = TmxMap::loadFile(file);
    if (!result) {
        std::cerr << "hopland-map: " << result.error << "\n";
        return 1;
    }
    std::string error;
    if (!MapRenderer::writePng(*result.map, output, error)) {
        std::cerr << "hopland-map: " << error << "\n";
        return 1;
    }
    const TmxMap& map = *result.map;
    // The size is computed from the map, not read back from the picture: 200 x 15 tiles of 32 x 32
    // px print as 6400 x 480.
    std::cout << "wrote " << output << " (" << map.width() * map.tileWidth() << " x "
              << map.height() * map.tileHeight() << " px)\n";
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Looked for in every position before anything else, so "render --help" prints the help and
    // returns 0 instead of complaining about operands.
    for (const std::string& arg : args) {
        if (arg == "--help" || arg == "-h") {
            std::cout << USAGE;
            return 0;
        }
    }
    // Must come before args[0] and args.begin() + 1, which need at least one argument.
    if (args.empty()) return usageError("no command given");
    const std::string& command = args[0];
    std::vector<std::string> operands(args.begin() + 1, args.end());
    if (command == "info") {
        if (operands.empty()) return usageError("info needs at least one map file");
        return info(operands);
    }
    if (command == "check") {
        if (operands.empty()) return usageError("check needs at least one map file");
        return check(operands);
    }
    if (command == "render") {
        // Exactly two, so that an extra operand is refused instead of silently ignored.
        if (operands.size() != 2) return usageError("render needs a map file and an output PNG");
        return render(operands[0], operands[1]);
    }
    return usageError("unknown command '" + command + "'");
}
