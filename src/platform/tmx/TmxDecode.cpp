/*
 * Turns the text or compressed bytes of tile data into plain bytes or numbers, reporting failure
 * by returning false with a message. Base64 text becomes bytes, which can then be decompressed
 * into a buffer the caller has sized; CSV text becomes numbers directly. Decompression never grows
 * that buffer: it reports the size filled and whether more data was left over. For zlib streams
 * the Adler-32 check is done here, with SSE2 where available, instead of inside zlib.
 */
#include "platform/tmx/TmxDecode.hpp"

#include <zlib.h>
#include <zstd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

namespace TmxDecode {

namespace {

constexpr std::uint8_t INVALID = 0xff;
constexpr std::uint8_t SKIP = 0xfe;

// Built at compile time, one entry per byte value, so decoding needs a single lookup per
// character. '=' stays `INVALID`, which is why the decoder has to test for padding before it tests
// for invalid characters.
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

constexpr std::uint32_t ADLER_MODULUS = 65521;
/// Bytes summed before the sums are reduced, so that they never overflow 32 bits (zlib's NMAX, rounded
/// down to whole 16-byte chunks).
constexpr std::size_t ADLER_BLOCK = 5552 / 16 * 16;

#if defined(__SSE2__)
/// Adds whole 16-byte chunks of one block to the sums. Of a block's bytes b[0..n), s1 gains their sum
/// and s2 gains n × s1 + the sum of (n − k) × b[k]: per chunk, the sum of the chunks before it (times
/// 16) and the chunk's own bytes weighted 16 down to 1.
void addChunks(const std::uint8_t* p, std::size_t chunks, std::uint64_t& s1, std::uint64_t& s2) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    __m128i sums = zero, earlierSums = zero, weighted = zero;
    for (std::size_t c = 0; c < chunks; ++c, p += 16) {
        __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        // Must come before this chunk joins `sums`: each earlier byte counts 16 more times in s2
        // for every chunk that follows it.
        earlierSums = _mm_add_epi32(earlierSums, sums);
        sums = _mm_add_epi32(sums, _mm_sad_epu8(bytes, zero));
        // Bytes are widened to 16 bits, weighted, and added in pairs into 32-bit lanes.
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(bytes, zero), firstWeights));
        weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(bytes, zero), lastWeights));
    }
    alignas(16) std::array<std::uint32_t, 4> sum, earlier, weight;
    _mm_store_si128(reinterpret_cast<__m128i*>(sum.data()), sums);
    _mm_store_si128(reinterpret_cast<__m128i*>(earlier.data()), earlierSums);
    _mm_store_si128(reinterpret_cast<__m128i*>(weight.data()), weighted);
    // The byte sums sit in lanes 0 and 2; the weighted ones in all four.
    std::uint64_t bytes = std::uint64_t{sum[0]} + sum[2];
    std::uint64_t before = std::uint64_t{earlier[0]} + earlier[2];
    std::uint64_t weights = std::uint64_t{weight[0]} + weight[1] + weight[2] + weight[3];
    // Uses s1 as it was before the block, so s2 has to be updated first. With s1 = 1, s2 = 0 and
    // sixteen bytes of 1, s2 becomes 16 + 136 = 152 and s1 becomes 17, as adding byte by byte
    // gives.
    s2 = (s2 + 16 * chunks * s1 + 16 * before + weights) % ADLER_MODULUS;
    s1 = (s1 + bytes) % ADLER_MODULUS;
}
#endif

/// The check value at the end of a zlib stream that has been inflated whole.
std::uint32_t zlibTrailer(const z_stream& stream) {
    const Bytef* end = stream.next_in;
    return std::uint32_t{end[-4]} << 24 | std::uint32_t{end[-3]} << 16 | std::uint32_t{end[-2]} << 8 |
           end[-1];
}

bool inflateZlib(std::span<const std::uint8_t> in, bool gzip, std::span<std::uint8_t> out, Inflated& result,
                 std::string& error) {
    z_stream stream{};
    // 15 is the largest window; adding 16 makes zlib expect a gzip header and trailer instead of
    // zlib ones.
    if (inflateInit2(&stream, gzip ? 15 + 16 : 15) != Z_OK) {
        error = "cannot start zlib";
        return false;
    }
    // Made only after a successful start, so that every later return releases zlib's state.
    std::unique_ptr<z_stream, int (*)(z_stream*)> guard(&stream, inflateEnd);
    // zlib streams are checked below, faster than zlib checks them.
    if (!gzip) inflateValidate(&stream, 0);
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
        // If the spare byte was written, the data is longer than `out`. If not, the output fitted
        // exactly and the call merely read the end of the stream.
        result.overflow = stream.avail_out == 0;
    }
    // `total_out` also counts the spare byte, which is not in `out`.
    result.size = std::min<std::size_t>(stream.total_out, out.size());
    // With overflow the checksum would cover bytes that `out` lacks, so it is not compared. For
    // gzip, zlib has already checked its own trailer.
    if (status == Z_STREAM_END && !result.overflow && !gzip &&
        adler32(1, out.first(result.size)) != zlibTrailer(stream)) {
        error = "zlib data is corrupt (incorrect data check)";
        return false;
    }
    // Overflow counts as success here, and so does a stream that ends before `out` is full;
    // `result` tells the caller which it was.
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
    // Returns 0 once a frame is fully decoded and flushed; any other value that is not an error
    // means there is more to come.
    std::size_t status = ZSTD_decompressStream(stream.get(), &output, &input);
    if (!ZSTD_isError(status) && status != 0 && output.pos == output.size) {
        // As for zlib, a full output needs one more byte of room to tell an exact fit from data
        // left over. The byte has its own buffer, so `output.pos` never counts it.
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
    // Neither finished nor out of room, so the input ended too soon.
    if (status != 0 && !result.overflow) {
        error = "zstd data is corrupt (truncated)";
        return false;
    }
    return true;
}

} // namespace

// Collects six bits per character and emits a byte whenever eight are there. "TWFu" gives 77 after
// two characters with four bits kept, then 97 and 110. White space is skipped anywhere, and
// missing padding is accepted. On failure `out` keeps what was decoded so far.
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
        // Bits already emitted move up and fall off the top; only the lowest `bits` bits still
        // matter.
        buffer = (buffer << 6) | value;
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(buffer >> bits));
        }
    }
    // Six bits left mean a lone character in the last group, too few for a byte. Two or four left
    // over are normal and dropped.
    if (bits >= 6 || padding > 2) {
        error = "is not valid base64 (truncated)";
        return false;
    }
    return true;
}

// `adler` is the running value, 1 for a new sum, so a long input can be summed in pieces by
// passing each result to the next call.
std::uint32_t adler32(std::uint32_t adler, std::span<const std::uint8_t> bytes) {
    std::uint64_t s1 = adler & 0xffff, s2 = adler >> 16;
    const std::uint8_t* p = bytes.data();
    std::size_t left = bytes.size();
#if defined(__SSE2__)
    while (left >= 16) {
        std::size_t chunks = std::min(left, ADLER_BLOCK) / 16;
        addChunks(p, chunks, s1, s2);
        p += chunks * 16;
        left -= chunks * 16;
    }
#endif
    // Fewer than 16 bytes are left with SSE2.
    while (left > 0) {
        // Without SSE2 this loop sums everything, and reducing after each block keeps the sums
        // small.
        std::size_t block = std::min(left, ADLER_BLOCK);
        for (std::size_t i = 0; i < block; ++i) {
            s1 += p[i];
            s2 += s1;
        }
        s1 %= ADLER_MODULUS;
        s2 %= ADLER_MODULUS;
        p += block;
        left -= block;
    }
    return static_cast<std::uint32_t>(s2 << 16 | s1);
}

// `result.overflow` is written only when the output fills up, so it has to be false on entry.
bool decompress(Compression compression, std::span<const std::uint8_t> in, std::span<std::uint8_t> out,
                Inflated& result, std::string& error) {
    if (compression == Compression::Zstd) return decompressZstd(in, out, result, error);
    return inflateZlib(in, compression == Compression::Gzip, out, result, error);
}

// Reads unsigned decimal numbers separated by commas, with white space allowed around them. Line
// ends do not separate values: "1,2,\n3" gives three numbers, "1,2\n3" fails. A comma at the very
// end is accepted, and empty text gives no values.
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
        // Also reached for an empty value, a minus sign or a number beyond 32 bits; the loop only
        // gathers the text for the message.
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
