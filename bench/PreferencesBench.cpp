/*
 * Times single writes and reads of the SQLite preference store, each benchmark on a newly emptied
 * file of its own.
 */
#include "platform/core/Log.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

/// A store in the build folder: /tmp may be a memory file system, where a sync costs nothing.
std::filesystem::path benchStore(const char* name) {
    auto path = std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-prefs" / name;
    std::filesystem::remove(path);
    // SQLite's side files go as well, since a leftover log belongs to the deleted database;
    // removing a missing file is no error.
    std::filesystem::remove(path.string() + "-wal");
    std::filesystem::remove(path.string() + "-shm");
    return path;
}

void PreferencesSetInt(benchmark::State& state) {
    Log::setQuiet(true);
    SqlitePreferences prefs(benchStore("set-int.db"));
    int value = 0;
    for (auto _ : state)
        prefs.setInt("COINS", ++value);
    state.SetItemsProcessed(state.iterations());
}
// Wall-clock time, because waiting for the disk uses no processor time.
BENCHMARK(PreferencesSetInt)->UseRealTime();

void PreferencesSetStringPerLevelKey(benchmark::State& state) {
    Log::setQuiet(true);
    SqlitePreferences prefs(benchStore("set-string.db"));
    int level = 0;
    for (auto _ : state)
        prefs.setString("POINTS" + std::to_string(++level % 80 + 1), "3;12");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreferencesSetStringPerLevelKey)->UseRealTime();

void PreferencesGetInt(benchmark::State& state) {
    Log::setQuiet(true);
    SqlitePreferences prefs(benchStore("get-int.db"));
    // Stored beforehand so the timed reads find a value.
    prefs.setInt("COINS", 5);
    for (auto _ : state)
        benchmark::DoNotOptimize(prefs.getInt("COINS"));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(PreferencesGetInt);

} // namespace

BENCHMARK_MAIN();
