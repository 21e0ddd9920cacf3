/*
 * Gives tests their folders and files: fixed paths from two build-time macros, a temporary folder
 * that lives as long as its owner, and reading and writing of whole files.
 */
#include "support/TestPaths.hpp"

#include <fstream>
#include <random>
#include <sstream>

namespace testsupport {

std::filesystem::path sourceDir() {
    return HOPLAND_SOURCE_DIR;
}
std::filesystem::path binaryDir() {
    return HOPLAND_BINARY_DIR;
}
std::filesystem::path fixturesDir() {
    return sourceDir() / "tests" / "fixtures";
}
std::filesystem::path assetsDir() {
    return binaryDir() / "assets";
}

TempDir::TempDir() {
    std::random_device device;
    std::mt19937_64 generator(device());
    for (;;) {
        auto candidate =
            std::filesystem::temp_directory_path() / ("hopland-test-" + std::to_string(generator()));
        // Returns false if the folder already exists, and then another name is drawn, so two tests
        // never share one. Other failures throw and end the loop.
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
}

TempDir::~TempDir() {
    std::error_code ignored;
    // The overload with an error code does not throw, as an exception leaving a destructor would
    // end the process.
    std::filesystem::remove_all(m_path, ignored);
}

std::string readFile(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty
    // string.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // A bare file name has no parent folder to create. Existing content is replaced.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

} // namespace testsupport
