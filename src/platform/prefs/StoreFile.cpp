/*
 * Answers questions about the store's path and renames a damaged store, reporting errors through
 * return values by way of std::error_code. moveAside() builds a dated name, uses present() to find
 * a free one, then renames the main file and its companions.
 */
#include "platform/prefs/StoreFile.hpp"

#include <ctime>

namespace {

std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

/// "20261223-105900" for the local time now.
std::string dateStamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_year counts from 1900 and tm_mon from 0, so December is 11 and becomes "12".
    return std::to_string(local.tm_year + 1900) + twoDigits(local.tm_mon + 1) + twoDigits(local.tm_mday) +
           "-" + twoDigits(local.tm_hour) + twoDigits(local.tm_min) + twoDigits(local.tm_sec);
}

std::filesystem::path withSuffix(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

} // namespace

namespace StoreFile {

std::string examine(const std::filesystem::path& file) {
    std::error_code error;
    // `none` is the one answer that says nothing about the file: it could not be looked at.
    if (std::filesystem::status(file, error).type() != std::filesystem::file_type::none) return {};
    return error.message();
}

bool present(const std::filesystem::path& path) {
    std::error_code error;
    // The link itself is examined, so a dangling symbolic link still counts as present.
    return std::filesystem::symlink_status(path, error).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path moveAside(const std::filesystem::path& file) {
    std::string base = ".corrupt-" + dateStamp();
    std::filesystem::path aside = withSuffix(file, base);
    // A rename could replace an existing file, so a second move within the same second gets "-2",
    // the next "-3".
    for (int n = 2; present(aside); ++n)
        aside = withSuffix(file, base + "-" + std::to_string(n));
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) return {};
    // A log left behind would sit beside the fresh store under the name SQLite looks for. A
    // companion that is missing is ignored.
    for (const char* companion : {"-wal", "-shm"}) {
        std::error_code ignored;
        std::filesystem::rename(withSuffix(file, companion), withSuffix(aside, companion), ignored);
    }
    return aside;
}

bool hasNoPendingLog(const std::filesystem::path& file) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(withSuffix(file, "-wal"), error);
    // Any other error gives false, as the log might have content.
    return error == std::errc::no_such_file_or_directory || (!error && size == 0);
}
} // namespace StoreFile
