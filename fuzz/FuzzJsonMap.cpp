// A map in Tiled's JSON form (.tmj), read as `hopland --map` and `hopland-map` read one, then built,
// drawn and given its colliders as the game does.
#include "FuzzWorkspace.hpp"
#include "MapExercise.hpp"

#include "platform/tmx/TmxMap.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    TmxLoadResult result = TmxMap::loadFile(workspace.write("fuzz.tmj", data, size));
    if (result) MapExercise::run(result.map, MapExercise::variantOf(data, size));
    return 0;
}
