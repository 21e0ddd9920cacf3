/*
 * Puts a layer between SQLite and the system's VFS that can refuse writes as a full disk would.
 * The constructor copies the system's VFS, replaces its xOpen and registers the copy as the
 * default. From then on openFile pairs each file with the system's own, and METHODS passes calls
 * on to that one. Writes and growing shared memory look at g_budget first, a global that all open
 * files share and setBudget changes.
 */
#include "FullDiskVfs.hpp"

#include <sqlite3.h>

#include <cerrno>
#include <cstddef>

namespace {

sqlite3_vfs* g_system = nullptr;
// SQLite keeps a pointer to this while it is registered, so it needs static storage.
sqlite3_vfs g_vfs;
std::int64_t g_budget = INT64_MAX;

/// Our file: its methods, then the system VFS's own file right behind it.
struct WrappedFile {
    // Has to come first: SQLite passes a pointer to this member, and real() casts it back to the
    // whole struct.
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* file) {
    return reinterpret_cast<WrappedFile*>(file)->real;
}

/// What the system says when the disk is full, for SQLite to report as it does with a real one.
int noRoom(int code) {
    errno = ENOSPC;
    return code;
}

// All or nothing. With a budget of 5000, a write of 4096 passes and leaves 904; a second one is
// refused whole and the 904 remain.
int writeWithinBudget(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
    if (amount > g_budget) return noRoom(SQLITE_FULL);
    g_budget -= amount;
    return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}

// Compares with the budget but takes nothing from it. Calls that do not ask to extend pass even
// when the budget is 0.
int mapWithinBudget(sqlite3_file* file, int region, int size, int extend, void volatile** memory) {
    if (extend && g_budget < size) return noRoom(SQLITE_IOERR_SHMSIZE);
    return real(file)->pMethods->xShmMap(real(file), region, size, extend, memory);
}

int closeFile(sqlite3_file* file) {
    int code = real(file)->pMethods->xClose(real(file));
    file->pMethods = nullptr;
    return code;
}

// Everything else goes straight to the system's file.
const sqlite3_io_methods METHODS = {
    3,
    closeFile,
    [](sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
        return real(f)->pMethods->xRead(real(f), data, amount, offset);
    },
    writeWithinBudget,
    [](sqlite3_file* f, sqlite3_int64 size) { return real(f)->pMethods->xTruncate(real(f), size); },
    [](sqlite3_file* f, int flags) { return real(f)->pMethods->xSync(real(f), flags); },
    [](sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xLock(real(f), lock); },
    [](sqlite3_file* f, int lock) { return real(f)->pMethods->xUnlock(real(f), lock); },
    [](sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); },
    [](sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); },
    [](sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); },
    mapWithinBudget,
    [](sqlite3_file* f, int offset, int n, int flags) {
        return real(f)->pMethods->xShmLock(real(f), offset, n, flags);
    },
    [](sqlite3_file* f) { real(f)->pMethods->xShmBarrier(real(f)); },
    [](sqlite3_file* f, int deleteFlag) { return real(f)->pMethods->xShmUnmap(real(f), deleteFlag); },
    [](sqlite3_file* f, sqlite3_int64 offset, int amount, void** pages) {
        return real(f)->pMethods->xFetch(real(f), offset, amount, pages);
    },
    [](sqlite3_file* f, sqlite3_int64 offset, void* page) {
        return real(f)->pMethods->xUnfetch(real(f), offset, page);
    },
};

int openFile(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
    auto* wrapped = reinterpret_cast<WrappedFile*>(file);
    // Both files share the one block SQLite allocates, szOsFile bytes long; the constructor makes
    // that large enough for the two.
    wrapped->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + sizeof(WrappedFile));
    int code = g_system->xOpen(g_system, name, wrapped->real, flags, outFlags);
    // The system's VFS must speak the same version for every method to have someone to go to.
    file->pMethods = wrapped->real->pMethods && wrapped->real->pMethods->iVersion >= 3 ? &METHODS : nullptr;
    // SQLite closes a file only if its pMethods is set. As ours stays null here, the system's file
    // must be closed now or it would leak.
    if (wrapped->real->pMethods && !file->pMethods) {
        wrapped->real->pMethods->xClose(wrapped->real);
        return SQLITE_CANTOPEN;
    }
    return code;
}

} // namespace

FullDiskVfs::FullDiskVfs() {
    g_system = sqlite3_vfs_find(nullptr);
    // The copy keeps the system's other functions, such as deleting and checking files, so these
    // need no wrappers.
    g_vfs = *g_system;
    g_vfs.zName = "hopland-full-disk";
    g_vfs.szOsFile = static_cast<int>(sizeof(WrappedFile)) + g_system->szOsFile;
    g_vfs.xOpen = openFile;
    g_vfs.pNext = nullptr;
    g_budget = INT64_MAX;
    sqlite3_vfs_register(&g_vfs, 1);
}

FullDiskVfs::~FullDiskVfs() {
    // Makes the system's VFS the default again before ours is taken off the list.
    sqlite3_vfs_register(g_system, 1);
    sqlite3_vfs_unregister(&g_vfs);
}

void FullDiskVfs::setBudget(std::int64_t bytes) {
    g_budget = bytes;
}
