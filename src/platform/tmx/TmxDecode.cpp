#include "platform/tmx/TmxDecode.hpp"

#include <zlib.h>
#include <zstd.h>

#include <array>
#include <charconv>
#include <memory>

namespace TmxDecode {

namespace {

constexpr std::uint8_t INVALID = 0xff;
constexpr std::uint8_t SKIP = 0xfe;

constexpr std::array<std::uint8_t, 256> makeBase64Table() {
    std::array<std::uint8_t, 256> table{};
    for (auto& entry : table)
        entry = INVALID;
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = std::uint8_t(i);
    for (char c : {' ', '\t', '\n', '\r'})
        table[static_cast<unsigned char>(c)] = SKIP;
    return table;
}

constexpr auto BASE64 = makeBase64Table();

bool inflateZlib(std::span<const std::uint8_t> in, bool gzip, std::span<std::uint8_t> out, Inflated& result,
                 std::string& error) {
    z_stream stream{};
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        error = "cannot start zlib";
        return false;
    }
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = inflate(&stream, Z_FINISH);
    if (status != Z_STREAM_END && stream.avail_out == 0 && status != Z_DATA_ERROR) {
        // Full before the end: one byte more tells whether anything is left.
        std::uint8_t spare = 0;
        stream.next_out = &spare;
        stream.avail_out = 1;
        status = inflate(&stream, Z_FINISH);
        result.overflow = stream.avail_out == 0;
    }
    result.size = std::min<std::size_t>(stream.total_out, out.size());
    if (status == Z_STREAM_END || result.overflow) return true;
    error = std::string(gzip ? "gzip" : "zlib") + " data is corrupt" +
            (stream.msg ? std::string(" (") + stream.msg + ")" : std::string(" (truncated)"));
    return false;
}

bool decompressZstd(std::span<const std::uint8_t> in, std::span<std::uint8_t> out, Inflated& result,
                    std::string& error) {
    std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(),
                                                                         ZSTD_freeDStream);
    ZSTD_inBuffer input{in.data(), in.size(), 0};
    ZSTD_outBuffer output{out.data(), out.size(), 0};
    std::size_t status = ZSTD_decompressStream(stream.get(), &output, &input);
    if (!ZSTD_isError(status) && status != 0 && output.pos == output.size) {
        std::uint8_t spare = 0;
        ZSTD_outBuffer extra{&spare, 1, 0};
        status = ZSTD_decompressStream(stream.get(), &extra, &input);
        result.overflow = extra.pos > 0;
    }
    result.size = output.pos;
    if (ZSTD_isError(status)) {
        error = std::string("zstd data is corrupt (") + ZSTD_getErrorName(status) + ")";
        return false;
    }
    if (status != 0 && !result.overflow) {
        error = "zstd data is corrupt (truncated)";
        return false;
    }
    return true;
}

} // namespace

bool base64(std::string_view text, std::vector<std::uint8_t>& out, std::string& error) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    std::size_t padding = 0;
    for (char c : text) {
        std::uint8_t value = BASE64[static_cast<unsigned char>(c)];
        if (value == SKIP) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        if (value == INVALID || padding > 0) {
            error = "is not valid base64";
            return false;
        }
        buffer = (buffer << 6) | value;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    if (bits >= 6 || padding > 2) {
        error = "is not valid base64 (truncated)";
        return false;
    }
    return true;
}

bool decompress(Compression compression, std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                Inflated& result, std::string& error) {
    if (compression == Compression::Zstd) return decompressZstd(in, out, result, error);
    return inflateZlib(in, compression == Compression::Gzip, out, result, error);
}

bool csv(std::string_view text, std::vector<std::uint32_t>& out, std::string& error) {
    out.clear();
    const char* p = text.data();
    const char* end = p + text.size();
    auto skipSpace = [&] {
        while (p < end && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r'))
            ++p;
    };
    skipSpace();
    while (p < end) {
        std::uint32_t value = 0;
        auto [next, status] = std::from_chars(p, end, value);
        if (status != std::errc()) {
            const char* stop = p;
            while (stop < end && *stop != ',' && *stop != '\n')
                ++stop;
            error = "CSV value '" + std::string(p, stop) + "' is not a tile id";
            return false;
        }
        out.push_back(value);
        p = next;
        skipSpace();
        if (p < end && *p == ',')
            ++p;
        else if (p < end) {
            error = "CSV value is followed by '" + std::string(1, *p) + "' instead of a comma";
            return false;
        }
        skipSpace();
    }
    return true;
}

} // namespace TmxDecode
