/*
 * Gives a test a file system of limited size that it can fill up or make read-only. The
 * constructor first detaches the process from the shared mounts and then mounts a tmpfs, and the
 * first step that fails leaves its reason in m_whyNot.
 */
#include "ScratchMount.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

/// Moves this process into a mount namespace of its own, once; "" on success, else why not.
const std::string& privateNamespace() {
    // A static runs this once per process, so later mounts share the namespace and get the same
    // answer.
    static const std::string whyNot = [] {
        if (unshare(CLONE_NEWNS) != 0) return std::string("unshare: ") + std::strerror(errno);
        // Keep our mounts from propagating back to the namespace we came from.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("making / private: ") + std::strerror(errno);
        return std::string();
    }();
    return whyNot;
}

std::string sizeOption(std::size_t bytes) {
    return "size=" + std::to_string(bytes) + ",mode=0777";
}

} // namespace

ScratchMount::ScratchMount(const std::filesystem::path& folder, std::size_t bytes)
    : m_folder(folder), m_bytes(bytes) {
    m_whyNot = privateNamespace();
    if (!m_whyNot.empty()) return;
    if (mount("tmpfs", folder.c_str(), "tmpfs", 0, sizeOption(bytes).c_str()) != 0) {
        m_whyNot = std::string("mount: ") + std::strerror(errno);
        return;
    }
    m_mounted = true;
}

ScratchMount::~ScratchMount() {
    // MNT_DETACH unhooks the mount at once even if a file in it is still open.
    if (m_mounted) umount2(m_folder.c_str(), MNT_DETACH);
}

bool ScratchMount::setReadOnly(bool readOnly) {
    unsigned long flags = MS_REMOUNT | (readOnly ? MS_RDONLY : 0);
    return mount("tmpfs", m_folder.c_str(), "tmpfs", flags, sizeOption(m_bytes).c_str()) == 0;
}

void ScratchMount::fill(const std::filesystem::path& file) const {
    int fd = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    const char block[512] = {};
    // The loop has no body: it ends when a write returns 0 or fails, as it does on a full file
    // system.
    while (write(fd, block, sizeof block) > 0) {
    }
    close(fd);
}
