/*
 * Reads and writes whole files, reporting failure as a text instead of an exception. Reading
 * checks the type, then the size, and only then opens the file; the first check that fails ends in
 * a result carrying a reason. An empty reason means success, so an empty file still counts as
 * read.
 */
#include "platform/core/RegularFile.hpp"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

namespace fs = std::filesystem;

// Uses MiB only for exact multiples, so the text never rounds: 67108864 gives "64 MiB", while
// 1048577 stays "1048577 bytes".
std::string sizeText(std::uintmax_t bytes) {
    constexpr std::uintmax_t MIB = std::uintmax_t{1} << 20;
    if (bytes >= MIB && bytes % MIB == 0) return std::to_string(bytes / MIB) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

/// Why a file of this type is not read; "" for a regular file.
std::string notReadable(fs::file_type type) {
    switch (type) {
    case fs::file_type::regular:
        return "";
    case fs::file_type::not_found:
        return "not found";
    case fs::file_type::directory:
        return "is a folder";
    case fs::file_type::character:
    case fs::file_type::block:
        return "is a device";
    case fs::file_type::fifo:
        return "is a named pipe";
    case fs::file_type::socket:
        return "is a socket";
    default:
        return "is not a regular file";
    }
}

} // namespace

RegularFile RegularFile::refused(std::string reason) {
    RegularFile file;
    file.m_reason = std::move(reason);
    return file;
}

RegularFile RegularFile::read(const fs::path& path, std::uintmax_t sizeLimit) {
    // The type is known before the file is opened: opening a named pipe would wait for a writer.
    std::error_code error;
    fs::file_status status = fs::status(path, error);
    // A missing path may set the error as well; it is let through here so that notReadable can
    // answer with the plain "not found".
    if (status.type() != fs::file_type::not_found && error)
        return refused("cannot be read (" + error.message() + ")");
    if (std::string reason = notReadable(status.type()); !reason.empty()) return refused(reason);
    std::uintmax_t size = fs::file_size(path, error);
    if (error) return refused("cannot be read (" + error.message() + ")");
    std::string tooLarge = "is larger than " + sizeText(sizeLimit);
    if (size > sizeLimit) return refused(tooLarge);

    // The smart pointer closes the file on each of the return paths below.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return refused(std::string("cannot be opened (") + std::strerror(errno) + ")");
    // Read to the end rather than trusting the size: a file may grow meanwhile, and some report none.
    RegularFile result;
    // The size has already passed the limit check, which bounds this allocation.
    result.m_text.reserve(static_cast<std::size_t>(size));
    std::array<char, 1 << 16> chunk;
    while (std::size_t read = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        result.m_text.append(chunk.data(), read);
        // Checked after each chunk, so a file that keeps growing exceeds the limit by at most one
        // chunk (65536 bytes) before it is refused.
        if (result.m_text.size() > sizeLimit) return refused(tooLarge);
    }
    // fread returns 0 both at the end and on an error; only ferror tells them apart.
    if (std::ferror(file.get())) return refused(std::string("cannot be read (") + std::strerror(errno) + ")");
    return result;
}

std::string RegularFile::write(const fs::path& path, std::string_view bytes) {
    // Opening with "wb" empties an existing file at once, so a later failure does not leave the
    // old content in place.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::string("cannot be written (") + std::strerror(errno) + ")";
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The flush stands first in the condition so that it runs even after a short write.
    written = std::fflush(file) == 0 && written;
    // Saved now because fclose may overwrite errno.
    int writeError = written ? 0 : errno;
    // The file is closed whatever happened before, but a close error is recorded only if no
    // earlier step failed.
    if (std::fclose(file) != 0 && written) {
        written = false;
        writeError = errno;
    }
    if (!written) return std::string("cannot be written (") + std::strerror(writeError) + ")";
    return "";
}
