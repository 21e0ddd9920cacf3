// A level map (.tmx), read and checked as `hopland-map check` checks one: the game's limits, then the
// rules of the level format. Every line reported must name the map file.
#include "FuzzWorkspace.hpp"

#include "level/MapRules.hpp"

#include "platform/tmx/TmxMap.hpp"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    TmxLoadResult result = TmxMap::loadFile(workspace.write("fuzz.tmx", data, size));
    if (!result) return 0;
    for (const std::string& line : MapRules::check(*result.map))
        if (!line.starts_with(result.map->path() + ": ")) {
            std::fprintf(stderr, "fuzz: a line of the check names no file: %s\n", line.c_str());
            std::abort();
        }
    return 0;
}
