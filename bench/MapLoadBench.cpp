/*
 * Writes a made-up tile map with its tile set and picture into the build folder, then times
 * reading it, building scene objects from it, both together, and destroying its collider.
 * benchMap() makes the files on its first call in the process, and the benchmarks call it before
 * their loops, so the writing stays out of the figures. The layers are packed by zlibBase64(); the
 * baseline unpacks them with decodeBase64() and zlib alone, while the other benchmarks read them
 * through TmxMap. main() sets up the heap before a benchmark runs.
 */
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/Image.hpp"
#include "platform/core/Log.hpp"
#include "platform/tmx/TmxMap.hpp"
#include "platform/tmx/TmxMapBuilder.hpp"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>
#include <zlib.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int WIDTH = 400; ///< tiles
constexpr int HEIGHT = 30; ///< tiles
constexpr int TILE = 32;   ///< pixels
constexpr int OBJECTS = 300;
constexpr int GROUND_TILES = 8; ///< tiles 0..7 of the tile set are solid

// Packs three bytes into 24 bits and cuts them into four 6-bit characters; missing bytes at the
// end count as zero and their characters become '='. The single byte 77 gives 19, 16 and two pads:
// "TQ==".
std::string base64(const std::vector<std::uint8_t>& bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t n = bytes[i] << 16 | (i + 1 < bytes.size() ? bytes[i + 1] << 8 : 0) |
                          (i + 2 < bytes.size() ? bytes[i + 2] : 0);
        out += ALPHABET[n >> 18 & 63];
        out += ALPHABET[n >> 12 & 63];
        out += i + 1 < bytes.size() ? ALPHABET[n >> 6 & 63] : '=';
        out += i + 2 < bytes.size() ? ALPHABET[n & 63] : '=';
    }
    return out;
}

// TMX wants each tile number as four bytes, lowest first, whatever the host's byte order: 41
// becomes 41, 0, 0, 0.
std::string zlibBase64(const std::vector<std::uint32_t>& gids) {
    std::vector<std::uint8_t> raw(gids.size() * 4);
    for (std::size_t i = 0; i < gids.size(); ++i)
        for (int b = 0; b < 4; ++b)
            raw[i * 4 + b] = static_cast<std::uint8_t>(gids[i] >> (8 * b));
    // The worst-case size goes in and compress2 puts the real one in its place; without the resize
    // below, the unused tail would be encoded too.
    uLongf size = compressBound(raw.size());
    std::vector<std::uint8_t> packed(size);
    compress2(packed.data(), &size, raw.data(), raw.size(), Z_DEFAULT_COMPRESSION);
    packed.resize(size);
    return base64(packed);
}

/// Sky everywhere, ground along the bottom with platforms above, sparse decoration.
std::array<std::vector<std::uint32_t>, 3> layerGids() {
    std::array<std::vector<std::uint32_t>, 3> layers;
    for (auto& layer : layers)
        layer.assign(WIDTH * HEIGHT, 0);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            int i = y * WIDTH + x;
            layers[0][i] = 41 + (x + y) % 8;
            // Ground fills rows 25 to 29, with a pit one tile wide and three deep in every 37th
            // column; the pits and the five-tile platforms break the solid area into separate
            // pieces.
            bool ground = y >= 25 && (x % 37 != 0 || y >= 28);
            bool platform = y == 18 && x % 20 < 5;
            // Tile numbers in the map start at 1, so 1 to 8 here are tiles 0 to 7 of the set, the
            // ones given a collision shape in tilesetText().
            if (ground || platform) layers[1][i] = 1 + (x + y) % GROUND_TILES;
            if (x % 7 == 0 && y == 24) layers[2][i] = 17 + x % 4;
        }
    }
    return layers;
}

std::string tilesetText() {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tileset version=\"1.10\" name=\"bench\" tilewidth=\""
        << TILE << "\" tileheight=\"" << TILE
        << "\" tilecount=\"64\" columns=\"8\">\n <image source=\"bench.png\" width=\"" << 8 * TILE
        << "\" height=\"" << 8 * TILE << "\"/>\n";
    for (int id = 0; id < GROUND_TILES; ++id)
        out << " <tile id=\"" << id << "\"><objectgroup><object id=\"1\" x=\"0\" y=\"0\" width=\"" << TILE
            << "\" height=\"" << TILE << "\"/></objectgroup></tile>\n";
    out << "</tileset>\n";
    return out.str();
}

// The tile set is named without a folder, so bench.tsx has to lie beside the map.
std::string mapText() {
    std::ostringstream out;
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" width=\""
        << WIDTH << "\" height=\"" << HEIGHT << "\" tilewidth=\"" << TILE << "\" tileheight=\"" << TILE
        << "\" infinite=\"0\">\n <tileset firstgid=\"1\" source=\"bench.tsx\"/>\n";
    auto gids = layerGids();
    const char* names[] = {"sky", "ground", "decor"};
    for (int l = 0; l < 3; ++l)
        out << " <layer id=\"" << l + 1 << "\" name=\"" << names[l] << "\" width=\"" << WIDTH
            << "\" height=\"" << HEIGHT << "\">\n  <data encoding=\"base64\" compression=\"zlib\">\n   "
            << zlibBase64(gids[l]) << "\n  </data>\n </layer>\n";
    const char* groups[] = {"coins", "enemies", "physics"};
    for (int g = 0; g < 3; ++g) {
        out << " <objectgroup id=\"" << g + 4 << "\" name=\"" << groups[g] << "\">\n";
        // A hundred objects per group, four tiles apart and shifted by the group number, so the
        // last one stands at tile 99 * 4 + 2 = 398, still inside the map. Ids stay unique while a
        // group holds no more than 1000.
        for (int i = 0; i < OBJECTS / 3; ++i)
            out << "  <object id=\"" << g * 1000 + i << "\" x=\"" << (i * 4 + g) * TILE << "\" y=\""
                << 20 * TILE << "\" width=\"" << TILE << "\" height=\"" << TILE
                << "\">\n   <properties>\n    <property name=\"1\" value=\"snail\"/>\n"
                   "    <property name=\"2\" value=\"3\"/>\n   </properties>\n  </object>\n";
        out << " </objectgroup>\n";
    }
    out << "</map>\n";
    return out.str();
}

/// The benchmark map in the build folder, written on first use.
const std::filesystem::path& benchMap() {
    // The static runs this once per process and overwrites files left by an earlier run, so a
    // changed generator takes effect. Each stream is a temporary that closes at the end of its
    // statement, so the files are complete before the path is handed out.
    static const std::filesystem::path path = [] {
        auto dir = std::filesystem::path(HOPLAND_BINARY_DIR) / "bench-maps";
        std::filesystem::create_directories(dir);
        std::string error;
        if (!Image(8 * TILE, 8 * TILE, {90, 140, 60, 255}).savePng((dir / "bench.png").string(), error))
            throw std::runtime_error(error);
        std::ofstream(dir / "bench.tsx") << tilesetText();
        std::ofstream(dir / "bench.tmx") << mapText();
        return dir / "bench.tmx";
    }();
    return path;
}

// Collects six bits per character and emits a byte as soon as eight are there. Characters outside
// the alphabet are skipped, which covers the padding and the line breaks and indentation mapText()
// puts round the data. For "TQ==", 19 and 16 make 1232 in twelve bits; shifted right by four that
// is 77, and the four bits left over are dropped.
std::vector<std::uint8_t> decodeBase64(std::string_view text) {
    static const std::array<int, 256> table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i)
            t[static_cast<unsigned char>(alphabet[i])] = i;
        return t;
    }();
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v = table[static_cast<unsigned char>(c)];
        if (v < 0) continue;
        buffer = buffer << 6 | static_cast<std::uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    return out;
}

/// The baseline: what any reader must do at least, a pugixml parse and the layers' base64 and zlib.
void MapBarePugixmlParseAndDecode(benchmark::State& state) {
    const std::string path = benchMap().string();
    for (auto _ : state) {
        pugi::xml_document document;
        if (!document.load_file(path.c_str())) state.SkipWithError("bench map does not parse");
        for (pugi::xml_node layer : document.child("map").children("layer")) {
            std::vector<std::uint8_t> packed = decodeBase64(layer.child("data").child_value());
            std::vector<std::uint32_t> gids(static_cast<std::size_t>(WIDTH) * HEIGHT);
            // In bytes, not tiles: uncompress takes the room available here, 12000 * 4 = 48000,
            // and stores the unpacked length in it.
            uLongf size = gids.size() * 4;
            uncompress(reinterpret_cast<Bytef*>(gids.data()), &size, packed.data(), packed.size());
            benchmark::DoNotOptimize(gids.data());
        }
    }
}
BENCHMARK(MapBarePugixmlParseAndDecode)->Unit(benchmark::kMillisecond);

// Reading alone, with no scene objects made, so the figure can be set directly against the
// baseline.
void MapTmxLoad(benchmark::State& state) {
    const std::filesystem::path& path = benchMap();
    for (auto _ : state) {
        TmxLoadResult result = TmxMap::loadFile(path);
        if (!result) state.SkipWithError(result.error.c_str());
        benchmark::DoNotOptimize(result.map.get());
    }
}
BENCHMARK(MapTmxLoad)->Unit(benchmark::kMillisecond);

/// Removes what an iteration built, outside the timing; a frame lets the physics world settle as
/// it does between two loads of the game.
void clearBuild(benchmark::State& state, Engine& engine, GameObject& root) {
    // The timer must be running on entry, as it is again on return. The caller's root reference is
    // dead afterwards.
    state.PauseTiming();
    destroyImmediate(&root);
    engine.runFrame(0.02f);
    state.ResumeTiming();
}

/// Tile layer objects with their renderer data, merged collision outlines and their collider.
void MapTmxBuild(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    TmxLoadResult result = TmxMap::loadFile(benchMap());
    if (!result) state.SkipWithError(result.error.c_str());
    // The map is read once above and shared by all iterations, so only creating the root and
    // building count.
    for (auto _ : state) {
        GameObject& root = GameObject::create("Map");
        TmxMapBuilder::build(result.map, root, {0, 7}, {}, {});
        clearBuild(state, engine, root);
    }
}
BENCHMARK(MapTmxBuild)->Unit(benchmark::kMillisecond);

/// What a level start costs the map reader: the goal is at most twice the bare parse and decode.
void MapTmxLoadAndBuild(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    const std::filesystem::path& path = benchMap();
    for (auto _ : state) {
        GameObject& root = GameObject::create("Map");
        TmxLoadResult result = TmxMap::loadFile(path);
        if (!result) state.SkipWithError(result.error.c_str());
        TmxMapBuilder::build(result.map, root, {0, 7}, {}, {});
        clearBuild(state, engine, root);
    }
}
BENCHMARK(MapTmxLoadAndBuild)->Unit(benchmark::kMillisecond);

/// Destroying the map's collider straight after building it, before any world step: what leaving a
/// level that has just loaded costs the physics world.
void MapTmxColliderDestroy(benchmark::State& state) {
    Log::setQuiet(true);
    Engine engine;
    TmxLoadResult result = TmxMap::loadFile(benchMap());
    if (!result) state.SkipWithError(result.error.c_str());
    for (auto _ : state) {
        // Building and the search by name are left out of the timing; only the destruction of the
        // collision object is timed, before clearBuild() pauses again for the rest of the map.
        state.PauseTiming();
        GameObject& root = GameObject::create("Map");
        TmxMapBuilder::build(result.map, root, {0, 7}, {}, {});
        Transform* collision = root.transform().find("Collision");
        state.ResumeTiming();
        destroyImmediate(&collision->gameObject());
        clearBuild(state, engine, root);
    }
}
BENCHMARK(MapTmxColliderDestroy)->Unit(benchmark::kMillisecond);

/// A running game's heap stays warm between level loads. Left to itself, glibc hands freed pages back
/// to the system between iterations or not, depending on what else the program allocated at start-up,
/// and the figures then swing with the page faults; the bare baseline gets the same heap.
void keepFreedMemory() {
#if defined(__GLIBC__)
    constexpr int HEAP_BYTES = 64 << 20;
    // Free space at the top of the heap is kept until it exceeds 64 MiB. The second threshold
    // matters too, because a block mapped on its own goes back to the system as soon as it is
    // freed.
    mallopt(M_TRIM_THRESHOLD, HEAP_BYTES);
    mallopt(M_MMAP_THRESHOLD, HEAP_BYTES);
#endif
}

} // namespace

int main(int argc, char** argv) {
    // Comes first so that the baseline and the map reader both run under these heap settings.
    keepFreedMemory();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
