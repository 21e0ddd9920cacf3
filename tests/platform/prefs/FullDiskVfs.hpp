#pragma once

#include <cstdint>

/// A SQLite VFS over the system's one that runs out of room on command, the way a full disk does:
/// a file write that does not fit in the byte budget fails with SQLITE_FULL, and a shared-memory file
/// that must grow fails with SQLITE_IOERR_SHMSIZE (what the system's VFS reports when it cannot
/// allocate it). Every byte written counts, overwrites included. It is the default VFS while it
/// lives: connections opened meanwhile use it, so close them before it goes. One at a time.
class FullDiskVfs {
public:
    FullDiskVfs();
    ~FullDiskVfs();
    FullDiskVfs(const FullDiskVfs&) = delete;
    FullDiskVfs& operator=(const FullDiskVfs&) = delete;

    /// No room left from now on.
    void fill() { setBudget(0); }
    /// Room for any amount again.
    void makeRoom() { setBudget(INT64_MAX); }
    void setBudget(std::int64_t bytes);
};
