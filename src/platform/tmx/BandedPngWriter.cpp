#include "platform/tmx/BandedPngWriter.hpp"

#include "platform/tmx/TmxDecode.hpp"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace {

/// Pixels painted and compressed at a time when the caller does not choose.
constexpr std::size_t BAND_BYTES = 1 << 20;
/// Most of a desktop's cores; each worker holds about two bands' worth of memory, so this also bounds
/// what the writer holds.
constexpr unsigned MAX_WORKERS = 8;
/// The best of zlib's fast levels (1 to 3 skip lazy matching) with a hash table of 2K entries
/// instead of 32K: map pictures repeat their tiles, which this still finds, and the smaller table is
/// cleared less dearly every time the window slides.
constexpr int LEVEL = 3;
constexpr int MEMORY_LEVEL = 4;
/// The stream's header for a 32 KiB window and a fast level (a multiple of 31, as zlib wants).
constexpr unsigned char ZLIB_HEADER[] = {0x78, 0x5e};
constexpr unsigned char SIGNATURE[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr unsigned char FILTER_NONE = 0, FILTER_UP = 2;

using Bytes = std::span<const unsigned char>;

void putBigEndian(unsigned char* out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[i] = static_cast<unsigned char>(value >> (24 - 8 * i));
}

/// One band as a piece of the picture's zlib stream: raw deflate blocks that end on a byte (the last
/// band's blocks end the stream), and the Adler-32 of the filtered rows they hold.
struct Piece {
    std::vector<unsigned char> bytes;
    uLong adler = 0;
    uLong length = 0;
    bool ready = false;
};

/// A worker's compressor, kept from band to band.
class Deflater {
public:
    explicit Deflater(int width) : m_rowBytes(static_cast<std::size_t>(width) * 4), m_row(m_rowBytes + 1) {
        deflateInit2(&m_stream, LEVEL, Z_DEFLATED, -MAX_WBITS, MEMORY_LEVEL, Z_DEFAULT_STRATEGY);
    }
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    /// Each row after the band's first is stored as its difference from the row above.
    Piece compress(const Image& band, bool last) {
        deflateReset(&m_stream);
        std::size_t bound = deflateBound(&m_stream, static_cast<uLong>((m_rowBytes + 1) * band.height()));
        if (bound > m_outSize) {
            m_out.reset(new unsigned char[bound]);
            m_outSize = bound;
        }
        m_stream.next_out = m_out.get();
        m_stream.avail_out = static_cast<uInt>(m_outSize);
        Piece piece;
        piece.adler = adler32(0, nullptr, 0);
        const unsigned char* above = nullptr;
        for (int y = 0; y < band.height(); ++y) {
            const unsigned char* row = band.data() + m_rowBytes * y;
            filter(row, above);
            piece.adler = TmxDecode::adler32(static_cast<std::uint32_t>(piece.adler), m_row);
            feed(y + 1 < band.height() ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
            above = row;
        }
        piece.length = static_cast<uLong>(m_row.size() * band.height());
        piece.bytes.assign(m_out.get(), m_stream.next_out);
        return piece;
    }

private:
    void filter(const unsigned char* row, const unsigned char* above) {
        m_row[0] = above ? FILTER_UP : FILTER_NONE;
        unsigned char* out = m_row.data() + 1;
        if (!above) {
            std::memcpy(out, row, m_rowBytes);
            return;
        }
        // Eight bytes at a time; a row of an odd number of pixels ends with one pixel on its own.
        std::size_t i = 0;
        for (; i + 8 <= m_rowBytes; i += 8)
            store(out + i, subtractBytes(load<std::uint64_t>(row + i), load<std::uint64_t>(above + i)));
        if (i < m_rowBytes)
            store(out + i, static_cast<std::uint32_t>(
                               subtractBytes(load<std::uint32_t>(row + i), load<std::uint32_t>(above + i))));
    }

    template <class Word> static Word load(const unsigned char* bytes) {
        Word word;
        std::memcpy(&word, bytes, sizeof word);
        return word;
    }
    template <class Word> static void store(unsigned char* bytes, Word word) {
        std::memcpy(bytes, &word, sizeof word);
    }

    /// Each byte of `a` minus the same byte of `b`, modulo 256, all bytes at once.
    static std::uint64_t subtractBytes(std::uint64_t a, std::uint64_t b) {
        constexpr std::uint64_t HIGH = 0x8080808080808080ull;
        return ((a | HIGH) - (b & ~HIGH)) ^ ((a ^ ~b) & HIGH);
    }

    void feed(int flush) {
        m_stream.next_in = m_row.data();
        m_stream.avail_in = static_cast<uInt>(m_row.size());
        // zlib is done with the row and the flush once it leaves room in the output.
        do {
            if (m_stream.avail_out == 0) grow();
            deflate(&m_stream, flush);
        } while (m_stream.avail_out == 0);
    }

    void grow() {
        std::size_t used = static_cast<std::size_t>(m_stream.next_out - m_out.get());
        std::unique_ptr<unsigned char[]> larger(new unsigned char[m_outSize * 2]);
        std::memcpy(larger.get(), m_out.get(), used);
        m_out = std::move(larger);
        m_outSize *= 2;
        m_stream.next_out = m_out.get() + used;
        m_stream.avail_out = static_cast<uInt>(m_outSize - used);
    }

    std::size_t m_rowBytes;
    std::vector<unsigned char> m_row;
    std::unique_ptr<unsigned char[]> m_out;
    std::size_t m_outSize = 0;
    z_stream m_stream{};
};

/// The output file; remembers whether every write went through.
class PngFile {
public:
    explicit PngFile(const std::string& path) : m_path(path), m_file(std::fopen(path.c_str(), "wb")) {
        if (!m_file) m_error = errno;
    }
    ~PngFile() {
        if (m_file) std::fclose(m_file);
    }
    PngFile(const PngFile&) = delete;
    PngFile& operator=(const PngFile&) = delete;

    bool ok() const { return m_error == 0; }

    void bytes(Bytes data) {
        if (ok() && std::fwrite(data.data(), 1, data.size(), m_file) != data.size())
            m_error = errno ? errno : EIO;
    }

    void chunk(const char* type, std::initializer_list<Bytes> parts) {
        std::size_t length = 0;
        for (Bytes part : parts)
            length += part.size();
        unsigned char head[8];
        putBigEndian(head, static_cast<std::uint32_t>(length));
        std::memcpy(head + 4, type, 4);
        uLong crc = crc32(0, head + 4, 4);
        bytes(head);
        // An empty part may have no data at all, which zlib would take as a request to start over.
        for (Bytes part : parts) {
            if (part.empty()) continue;
            crc = crc32(crc, part.data(), static_cast<uInt>(part.size()));
            bytes(part);
        }
        unsigned char tail[4];
        putBigEndian(tail, static_cast<std::uint32_t>(crc));
        bytes(tail);
    }

    /// Closes the file; a plain file that was opened and then failed is removed, anything else (a
    /// device, a folder) is left alone. False with `error` set when anything failed.
    bool finish(std::string& error) {
        bool opened = m_file != nullptr;
        if (opened && std::fclose(m_file) != 0 && ok()) m_error = errno ? errno : EIO;
        m_file = nullptr;
        if (ok()) return true;
        error = m_path + ": " + std::strerror(m_error);
        std::error_code ignored;
        if (opened && std::filesystem::is_regular_file(m_path, ignored))
            std::filesystem::remove(m_path, ignored);
        return false;
    }

private:
    std::string m_path;
    std::FILE* m_file;
    int m_error = 0;
};

/// The pieces of every band, filled by the workers and taken in order by the writer.
class Pieces {
public:
    explicit Pieces(int count) : m_pieces(static_cast<std::size_t>(count)) {}

    void put(int band, Piece piece) {
        {
            std::lock_guard lock(m_mutex);
            m_pieces[band] = std::move(piece);
            m_pieces[band].ready = true;
        }
        m_ready.notify_all();
    }

    Piece take(int band) {
        std::unique_lock lock(m_mutex);
        m_ready.wait(lock, [&] { return m_pieces[band].ready; });
        return std::move(m_pieces[band]);
    }

private:
    std::vector<Piece> m_pieces;
    std::mutex m_mutex;
    std::condition_variable m_ready;
};

} // namespace

bool BandedPngWriter::write(const std::string& path, int width, int height, int bandRows,
                            const PaintRows& paint, std::string& error) {
    PngFile file(path);
    if (!file.ok()) return file.finish(error);
    if (bandRows <= 0) bandRows = static_cast<int>(std::max<std::size_t>(1, BAND_BYTES / (width * 4ull)));
    bandRows = std::min(bandRows, height);
    int bands = (height + bandRows - 1) / bandRows;

    unsigned char header[13] = {};
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header + 4, static_cast<std::uint32_t>(height));
    header[8] = 8; // bits per channel
    header[9] = 6; // red, green, blue and alpha
    file.bytes(SIGNATURE);
    file.chunk("IHDR", {header});

    Pieces pieces(bands);
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    auto work = [&] {
        // Each worker paints into the same rows every time: fresh memory for every band costs more
        // in page faults than the painting.
        Deflater deflater(width);
        Image rows(width, bandRows);
        for (int band; !stop && (band = next++) < bands;) {
            int first = band * bandRows;
            if (height - first < bandRows) rows = Image(width, height - first);
            paint(rows, first);
            pieces.put(band, deflater.compress(rows, band == bands - 1));
        }
    };
    unsigned workers =
        std::clamp(std::thread::hardware_concurrency(), 1u, std::min(MAX_WORKERS, unsigned(bands)));
    std::vector<std::thread> threads;
    for (unsigned i = 0; i < workers; ++i)
        threads.emplace_back(work);

    uLong adler = adler32(0, nullptr, 0);
    for (int band = 0; band < bands && file.ok(); ++band) {
        Piece piece = pieces.take(band);
        adler = adler32_combine(adler, piece.adler, static_cast<z_off_t>(piece.length));
        unsigned char trailer[4];
        putBigEndian(trailer, static_cast<std::uint32_t>(adler));
        file.chunk("IDAT", {band == 0 ? Bytes(ZLIB_HEADER) : Bytes(), piece.bytes,
                            band == bands - 1 ? Bytes(trailer) : Bytes()});
    }
    stop = true;
    for (std::thread& thread : threads)
        thread.join();
    file.chunk("IEND", {});
    return file.finish(error);
}
