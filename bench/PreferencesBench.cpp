#include "platform/core/Log.hpp"
#include "platform/prefs/SqlitePreferences.hpp"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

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

/// Keys the store of a player who has played every level holds, and some more.
constexpr int STORE_KEYS = 300;

std::filesystem::path filledStore() {
    static const std::filesystem::path path = [] {
        Log::setQuiet(true);
        auto file = benchStore("filled.db");
        SqlitePreferences prefs(file);
        for (int i = 0; i < STORE_KEYS; ++i)
            prefs.setString("POINTS" + std::to_string(i), "3;12;" + std::to_string(i * 997));
        return file;
    }();
    return path;
}

// Opening runs the full integrity check on every start of the game.
void PreferencesOpenStoreOfThreeHundredKeys(benchmark::State& state) {
    const std::filesystem::path file = filledStore();
    for (auto _ : state) {
        SqlitePreferences prefs(file);
        benchmark::DoNotOptimize(prefs.persistent());
    }
}
BENCHMARK(PreferencesOpenStoreOfThreeHundredKeys)->UseRealTime()->Unit(benchmark::kMicrosecond);

/// The bare checks on the same file: argument 0 the quick one, 1 the full one.
void SqliteCheckOfThreeHundredKeys(benchmark::State& state) {
    const std::filesystem::path file = filledStore();
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    const char* sql = state.range(0) ? "PRAGMA integrity_check(1)" : "PRAGMA quick_check(1)";
    for (auto _ : state) {
        sqlite3_stmt* check = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &check, nullptr);
        if (sqlite3_step(check) != SQLITE_ROW ||
            std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) != "ok")
            state.SkipWithError("the store fails the check");
        sqlite3_finalize(check);
    }
    sqlite3_close(db);
    state.SetLabel(state.range(0) ? "integrity_check" : "quick_check");
}
BENCHMARK(SqliteCheckOfThreeHundredKeys)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
