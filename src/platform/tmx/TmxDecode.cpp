#include "platform/tmx/TmxDecode.hpp"

#include <zlib.h>
#include <zstd.h>

#include <array>
#include <charconv>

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

bool inflateZlib(const std::vector<std::uint8_t>& in, int windowBits, std::size_t limit,
                 std::vector<std::uint8_t>& out, std::string& error) {
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK) {
        error = "cannot start zlib";
        return false;
    }
    out.resize(limit);
    stream.next_in = const_cast<Bytef*>(in.data());
    stream.avail_in = static_cast<uInt>(in.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    int status = inflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    const char* message = stream.msg;
    inflateEnd(&stream);
    if (status == Z_STREAM_END) return true;
    // Output full before the end: the caller sees the over-long result and reports the length.
    if ((status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0) return true;
    error = std::string(windowBits > 15 ? "gzip" : "zlib") + " data is corrupt" +
            (message ? std::string(" (") + message + ")"
                     : std::string(status == Z_BUF_ERROR ? " (truncated)" : ""));
    return false;
}

bool decompressZstd(const std::vector<std::uint8_t>& in, std::size_t limit, std::vector<std::uint8_t>& out,
                    std::string& error) {
    ZSTD_DStream* stream = ZSTD_createDStream();
    out.resize(limit);
    ZSTD_inBuffer input{in.data(), in.size(), 0};
    ZSTD_outBuffer output{out.data(), out.size(), 0};
    std::size_t status = 1;
    while (status != 0 && output.pos < output.size) {
        status = ZSTD_decompressStream(stream, &output, &input);
        if (ZSTD_isError(status)) break;
        if (input.pos == input.size && status != 0 && output.pos < output.size) {
            status = 1;
            break;
        }
    }
    ZSTD_freeDStream(stream);
    out.resize(output.pos);
    if (ZSTD_isError(status)) {
        error = std::string("zstd data is corrupt (") + ZSTD_getErrorName(status) + ")";
        return false;
    }
    if (status != 0 && output.pos < output.size) {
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
        if (c == '=') {
            ++padding;
            continue;
        }
        std::uint8_t value = BASE64[static_cast<unsigned char>(c)];
        if (value == SKIP) continue;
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

bool decompress(Compression compression, const std::vector<std::uint8_t>& in, std::size_t limit,
                std::vector<std::uint8_t>& out, std::string& error) {
    switch (compression) {
    case Compression::None:
        out = in;
        return true;
    case Compression::Zlib:
        return inflateZlib(in, 15, limit, out, error);
    case Compression::Gzip:
        return inflateZlib(in, 15 + 16, limit, out, error);
    case Compression::Zstd:
        return decompressZstd(in, limit, out, error);
    }
    return false;
}

bool gids(const std::vector<std::uint8_t>& bytes, std::vector<std::uint32_t>& out, std::string& error) {
    if (bytes.size() % 4 != 0) {
        error = "holds " + std::to_string(bytes.size()) + " bytes, not a whole number of 4-byte tile ids";
        return false;
    }
    out.resize(bytes.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::uint8_t* b = &bytes[i * 4];
        out[i] = std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 |
                 std::uint32_t(b[3]) << 24;
    }
    return true;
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
