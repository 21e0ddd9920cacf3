#include "platform/audio/AudioFileLength.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace {

/// Bytes read from each end of a file: the headers sit at the start, an Ogg file's last page at the end.
constexpr std::uint64_t WINDOW_BYTES = 65536;

/// The two ends of a file and its size; music tracks are not read whole just to learn their length.
struct FileEnds {
    std::string head;
    std::string tail;
    std::uint64_t size = 0;
};

std::uint64_t littleEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= std::uint64_t(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::optional<float> fail(std::string& error, std::string what) {
    error = std::move(what);
    return std::nullopt;
}

/// RIFF/WAVE: the "fmt " chunk gives the byte rate, the "data" chunk the sample bytes.
std::optional<float> wavLength(const FileEnds& file, std::string& error) {
    std::string_view head(file.head);
    std::uint64_t byteRate = 0;
    for (std::uint64_t at = 12; at + 8 <= head.size();) {
        std::string_view id = head.substr(at, 4);
        std::uint64_t size = littleEndian(head, at + 4, 4);
        std::uint64_t body = at + 8;
        if (id == "fmt ") {
            if (size < 16 || body + 16 > head.size()) return fail(error, "WAV format chunk is truncated");
            byteRate = littleEndian(head, body + 8, 4);
            if (byteRate == 0) return fail(error, "WAV format chunk gives a byte rate of 0");
        } else if (id == "data") {
            if (byteRate == 0) return fail(error, "WAV data chunk comes before its format chunk");
            // Streams written without knowing their length leave the size too large: trust the file.
            std::uint64_t bytes = std::min(size, file.size - body);
            return static_cast<float>(double(bytes) / double(byteRate));
        }
        at = body + size + (size & 1);
    }
    return fail(error, "WAV file has no data chunk");
}

/// Ogg Vorbis: the identification header gives the sample rate, the last page's granule position the
/// number of samples.
std::optional<float> oggLength(const FileEnds& file, std::string& error) {
    std::string_view head(file.head), tail(file.tail);
    if (head.size() < 28) return fail(error, "Ogg file is truncated");
    std::size_t packet = 27 + static_cast<unsigned char>(head[26]);
    if (packet + 16 > head.size() || head.substr(packet, 7) != "\x01vorbis")
        return fail(error, "Ogg file does not start with a Vorbis identification header");
    std::uint64_t rate = littleEndian(head, packet + 12, 4);
    if (rate == 0) return fail(error, "Vorbis header gives a sample rate of 0");
    std::size_t last = tail.rfind(std::string_view("OggS\0", 5));
    if (last == std::string_view::npos || last + 14 > tail.size())
        return fail(error, "Ogg file has no complete last page");
    std::uint64_t samples = littleEndian(tail, last + 6, 8);
    if (samples == ~std::uint64_t(0)) return fail(error, "Ogg file's last page has no sample position");
    return static_cast<float>(double(samples) / double(rate));
}

std::string readAt(std::ifstream& in, std::uint64_t offset, std::uint64_t count) {
    std::string bytes(count, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

} // namespace

std::optional<float> audioFileLength(const std::filesystem::path& file, std::string& error) {
    std::error_code sizeError;
    std::uint64_t size = std::filesystem::file_size(file, sizeError);
    std::ifstream in(file, std::ios::binary);
    if (sizeError || !in) return fail(error, "cannot open the file");
    FileEnds ends;
    ends.size = size;
    ends.head = readAt(in, 0, std::min(size, WINDOW_BYTES));
    ends.tail = readAt(in, size - std::min(size, WINDOW_BYTES), std::min(size, WINDOW_BYTES));
    std::string_view head(ends.head);
    if (head.size() >= 12 && head.substr(0, 4) == "RIFF" && head.substr(8, 4) == "WAVE")
        return wavLength(ends, error);
    if (head.substr(0, 4) == "OggS") return oggLength(ends, error);
    return fail(error, "not a WAV or Ogg Vorbis file");
}
