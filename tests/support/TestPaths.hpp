#pragma once

#include <filesystem>
#include <string>

namespace testsupport {

/// The repository's root folder.
std::filesystem::path sourceDir();
/// The build folder (programs and the built assets live there).
std::filesystem::path binaryDir();
/// tests/fixtures in the source tree.
std::filesystem::path fixturesDir();
/// The built assets folder (build/assets).
std::filesystem::path assetsDir();

/// A fresh folder under the system temp dir, removed with its content when the object goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

/// Reads a whole file as text ("" when it cannot be read).
std::string readFile(const std::filesystem::path& path);
/// Writes text to a file, creating folders as needed.
void writeFile(const std::filesystem::path& path, const std::string& text);

} // namespace testsupport
