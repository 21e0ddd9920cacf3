// The largest shipped level read from Tiled's JSON export against the same level read from its TMX
// file: the reader alone, and with the map built as a level start builds it.
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

/// The shipped level with the largest TMX file.
std::filesystem::path largestLevel() {
    std::filesystem::path largest;
    std::uintmax_t bytes = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(HOPLAND_SOURCE_DIR) / "assets" / "maps"))
        if (entry.path().extension() == ".tmx" && entry.file_size() > bytes) {
            largest = entry.path();
            bytes = entry.file_size();
        }
    return largest;
}

struct LevelFiles {
    std::filesystem::path tmx;
    std::filesystem::path json;
};

/// The level and its JSON export by Tiled's own command line, made on first use.
const LevelFiles& levelFiles() {
    static const LevelFiles files = [] {
        LevelFiles made{largestLevel(),
                        std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-maps" / "largest.tmj"};
        std::filesystem::create_directories(made.json.parent_path());
        const std::string command = "QT_QPA_PLATFORM=offscreen tiled --export-map json '" +
                                    made.tmx.string() + "' '" + made.json.string() + "' 2>/dev/null";
        if (std::system(command.c_str()) != 0)
            throw std::runtime_error("tiled could not export " + made.tmx.string());
        return made;
    }();
    return files;
}

void load(benchmark::State& state, const std::filesystem::path& path) {
    for (auto _ : state) {
        TmxLoadResult result = TmxMap::loadFile(path);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.map.get());
    }
    state.SetLabel(path.filename().string());
}

void loadAndBuild(benchmark::State& state, const std::filesystem::path& path) {
    Log::setQuiet(true);
    Engine engine;
    for (auto _ : state) {
        GameObject& root = GameObject::create("Map");
        TmxLoadResult result = TmxMap::loadFile(path);
        if (!result) state.SkipWithError(result.error.c_str());
        TmxMapBuilder::build(result.map, root, {0, 7}, {}, {});
        state.PauseTiming();
        destroyImmediate(&root);
        engine.runFrame(0.02f);
        state.ResumeTiming();
    }
    state.SetLabel(path.filename().string());
}

void LargestLevelLoadTmx(benchmark::State& state) {
    load(state, levelFiles().tmx);
}
BENCHMARK(LargestLevelLoadTmx)->Unit(benchmark::kMicrosecond);

void LargestLevelLoadJson(benchmark::State& state) {
    load(state, levelFiles().json);
}
BENCHMARK(LargestLevelLoadJson)->Unit(benchmark::kMicrosecond);

void LargestLevelLoadAndBuildTmx(benchmark::State& state) {
    loadAndBuild(state, levelFiles().tmx);
}
BENCHMARK(LargestLevelLoadAndBuildTmx)->Unit(benchmark::kMicrosecond);

void LargestLevelLoadAndBuildJson(benchmark::State& state) {
    loadAndBuild(state, levelFiles().json);
}
BENCHMARK(LargestLevelLoadAndBuildJson)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
