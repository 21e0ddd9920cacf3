#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

/// A small tmpfs mounted over a folder, in a mount namespace of this test process's own: nothing
/// outside sees it, and it goes with the process whatever happens. Needs the right to mount (root
/// in the sandbox); mounted() says whether it worked and whyNot() why not.
class ScratchMount {
public:
    ScratchMount(const std::filesystem::path& folder, std::size_t bytes);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return m_mounted; }
    const std::string& whyNot() const { return m_whyNot; }
    /// Remounts the file system read-only (true) or writable again (false); false when refused.
    bool setReadOnly(bool readOnly);
    /// Writes a file in `folder` until the file system has no room left.
    void fill(const std::filesystem::path& file) const;

private:
    std::filesystem::path m_folder;
    std::size_t m_bytes;
    bool m_mounted = false;
    std::string m_whyNot;
};
