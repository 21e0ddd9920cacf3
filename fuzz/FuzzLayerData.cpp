// A tile layer's data: CSV, base64 (raw, zlib, gzip, zstd) or `<tile>` elements, whole or in a chunk of an
// infinite map, read through a map and then built and drawn as the game does. The reader's decoders are
// also held against the libraries': its Adler-32 against zlib's, its inflating against zlib's own checks.
//
// Input: one byte of mode, the layer's width and height (16 bits each, little-endian), then the payload.
// Mode bits 0-2, the form of the payload:
//   0 CSV text          1 base64 text          2 the bytes that base64 carries (a compressed stream)
//   3 4-byte cells, ids folded onto the map's tiles, which the target compresses
//   4 the XML inside <data> (`<tile gid="1"/>` elements)
// bit 3: an infinite map with the data in one chunk; bits 4-5: compression (none, zlib, gzip, zstd);
// bits 6-7: the chunk starts left of / above the map's origin.
#include "FuzzWorkspace.hpp"
#include "MapExercise.hpp"

#include "platform/tmx/TmxDecode.hpp"
#include "platform/tmx/TmxGid.hpp"
#include "platform/tmx/TmxMap.hpp"

#include <zlib.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Form { CSV_TEXT, BASE64_TEXT, STREAM, CELLS, XML_TILES, FORMS };

constexpr const char* COMPRESSIONS[] = {"", "zlib", "gzip", "zstd"};
constexpr std::size_t HEADER = 5;
/// Layers whose expected bytes exceed this are not inflated by the comparison (the map still reads them).
constexpr std::size_t MAX_COMPARED_BYTES = 1 << 20;
/// Ids of the map's tiles: tiles.tsx has 1 to 4, collection.tsx 5 and 10.
constexpr std::uint32_t FOLDED_IDS = 11;

struct Layer {
    int form = CSV_TEXT;
    bool infinite = false;
    int compression = 0;
    int chunkX = 0;
    int chunkY = 0;
    int width = 0;
    int height = 0;
    std::span<const std::uint8_t> payload;
};

Layer layerOf(const std::uint8_t* data, std::size_t size) {
    Layer layer;
    std::uint8_t mode = data[0];
    layer.form = (mode & 7) % FORMS;
    layer.infinite = mode & 8;
    layer.compression = (mode >> 4) & 3;
    layer.width = data[1] | data[2] << 8;
    layer.height = data[3] | data[4] << 8;
    layer.chunkX = mode & 64 ? -16 : 0;
    layer.chunkY = mode & 128 ? -16 : 0;
    layer.payload = {data + HEADER, size - HEADER};
    return layer;
}

void fail(const char* what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

std::string escaped(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::uint8_t b : bytes) {
        if (b == '&')
            text += "&amp;";
        else if (b == '<')
            text += "&lt;";
        else
            text += static_cast<char>(b);
    }
    return text;
}

std::string base64(std::span<const std::uint8_t> bytes) {
    static constexpr char ALPHABET[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t group = bytes[i] << 16;
        if (i + 1 < bytes.size()) group |= bytes[i + 1] << 8;
        if (i + 2 < bytes.size()) group |= bytes[i + 2];
        text += ALPHABET[group >> 18 & 63];
        text += ALPHABET[group >> 12 & 63];
        text += i + 1 < bytes.size() ? ALPHABET[group >> 6 & 63] : '=';
        text += i + 2 < bytes.size() ? ALPHABET[group & 63] : '=';
    }
    return text;
}

std::vector<std::uint8_t> deflated(std::span<const std::uint8_t> bytes, bool gzip) {
    z_stream stream{};
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, gzip ? 15 + 16 : 15, 8, Z_DEFAULT_STRATEGY);
    std::vector<std::uint8_t> out(deflateBound(&stream, static_cast<uLong>(bytes.size())) + 32);
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    if (deflate(&stream, Z_FINISH) != Z_STREAM_END) fail("zlib cannot deflate");
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

std::vector<std::uint8_t> compressed(std::span<const std::uint8_t> bytes, int compression) {
    if (compression == 1 || compression == 2) return deflated(bytes, compression == 2);
    if (compression == 0) return {bytes.begin(), bytes.end()};
    std::vector<std::uint8_t> out(ZSTD_compressBound(bytes.size()));
    std::size_t written = ZSTD_compress(out.data(), out.size(), bytes.data(), bytes.size(), 1);
    if (ZSTD_isError(written)) fail("zstd cannot compress");
    out.resize(written);
    return out;
}

/// The payload's whole 4-byte cells with their ids folded onto the map's tiles, flip bits kept.
std::vector<std::uint8_t> foldedCells(std::span<const std::uint8_t> payload) {
    std::vector<std::uint8_t> cells(payload.size() / 4 * 4);
    for (std::size_t i = 0; i < cells.size(); i += 4) {
        std::uint32_t gid;
        std::memcpy(&gid, payload.data() + i, 4);
        gid = (gid & TmxFlips::ALL) | (TmxFlips::clear(gid) % FOLDED_IDS);
        std::memcpy(cells.data() + i, &gid, 4);
    }
    return cells;
}

std::string dataText(const Layer& layer) {
    switch (layer.form) {
    case CSV_TEXT:
    case BASE64_TEXT:
        return escaped(layer.payload);
    case STREAM:
        return base64(layer.payload);
    case CELLS:
        return base64(compressed(foldedCells(layer.payload), layer.compression));
    default:
        return {reinterpret_cast<const char*>(layer.payload.data()), layer.payload.size()};
    }
}

std::string mapText(const Layer& layer) {
    std::string size =
        "width=\"" + std::to_string(layer.width) + "\" height=\"" + std::to_string(layer.height) + "\"";
    const char* encoding = layer.form == CSV_TEXT ? "csv" : layer.form == XML_TILES ? "xml" : "base64";
    std::string data = "<data encoding=\"" + std::string(encoding) + "\"";
    if (layer.form != CSV_TEXT && layer.form != XML_TILES && layer.compression != 0)
        data += " compression=\"" + std::string(COMPRESSIONS[layer.compression]) + "\"";
    data += ">";
    if (layer.infinite)
        data += "<chunk x=\"" + std::to_string(layer.chunkX) + "\" y=\"" + std::to_string(layer.chunkY) +
                "\" " + size + ">" + dataText(layer) + "</chunk>";
    else
        data += dataText(layer);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.10\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" " +
           size + " tilewidth=\"2\" tileheight=\"2\" infinite=\"" + (layer.infinite ? "1" : "0") +
           "\">\n <tileset firstgid=\"1\" source=\"tiles.tsx\"/>\n <tileset firstgid=\"5\" "
           "source=\"collection.tsx\"/>\n <layer id=\"1\" name=\"data\" " +
           size + ">\n  " + data + "</data>\n </layer>\n</map>\n";
}

void compareAdler32(std::span<const std::uint8_t> bytes, std::uint32_t start) {
    std::uint32_t expected =
        static_cast<std::uint32_t>(::adler32(start, bytes.data(), static_cast<uInt>(bytes.size())));
    if (TmxDecode::adler32(start, bytes) != expected) fail("Adler-32 differs from zlib's");
}

/// What zlib itself makes of a stream, checking it, in room for one byte more than the layer holds.
struct Reference {
    bool ended = false;
    std::vector<std::uint8_t> bytes;
};

Reference inflatedByZlib(std::span<const std::uint8_t> in, bool gzip, std::size_t expected) {
    Reference reference;
    reference.bytes.resize(expected + 1);
    z_stream stream{};
    inflateInit2(&stream, gzip ? 15 + 16 : 15);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = reference.bytes.data();
    stream.avail_out = static_cast<uInt>(reference.bytes.size());
    reference.ended = inflate(&stream, Z_FINISH) == Z_STREAM_END;
    reference.bytes.resize(stream.total_out);
    inflateEnd(&stream);
    return reference;
}

/// The reader's inflating gives what zlib gives: the same bytes, the same overflow, the same refusals
/// (zlib streams are checked by the reader's own Adler-32).
void compareInflating(std::span<const std::uint8_t> stream, bool gzip, std::size_t expected) {
    Reference reference = inflatedByZlib(stream, gzip, expected);
    std::vector<std::uint8_t> out(expected);
    TmxDecode::Inflated inflated;
    std::string error;
    bool ok = TmxDecode::decompress(gzip ? TmxDecode::Compression::Gzip : TmxDecode::Compression::Zlib,
                                    stream, out, inflated, error);
    if (reference.bytes.size() > expected) {
        if (!ok || !inflated.overflow) fail("inflating misses that the data holds more than the layer");
    } else if (reference.ended) {
        if (!ok || inflated.overflow || inflated.size != reference.bytes.size() ||
            !std::equal(reference.bytes.begin(), reference.bytes.end(), out.begin()))
            fail("inflating gives other bytes than zlib");
    } else if (ok) {
        fail("inflating accepts a stream that zlib refuses");
    }
}

void compareDecoders(const Layer& layer) {
    compareAdler32(layer.payload,
                   static_cast<std::uint32_t>(layer.width % 65521 | (layer.height % 65521) << 16));
    std::size_t expected = static_cast<std::size_t>(layer.width) * layer.height * 4;
    if (layer.form == STREAM && (layer.compression == 1 || layer.compression == 2) &&
        expected <= MAX_COMPARED_BYTES)
        compareInflating(layer.payload, layer.compression == 2, expected);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < HEADER) return 0;
    Layer layer = layerOf(data, size);
    compareDecoders(layer);
    const FuzzWorkspace& workspace = FuzzWorkspace::instance();
    TmxLoadResult result = TmxMap::parse(mapText(layer), workspace.mapsDir() / "layerdata.tmx");
    if (result) MapExercise::run(result.map, MapExercise::variantOf(data, size));
    return 0;
}
