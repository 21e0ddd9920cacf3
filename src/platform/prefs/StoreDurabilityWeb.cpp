#include "platform/prefs/StoreDurability.hpp"

#include <emscripten.h>

// In a browser the store's file lives in memory and reaches IndexedDB only when the page copies the
// folder there, each copy one IndexedDB transaction: it lands whole or not at all, whatever happens
// to the tab. Every copy is taken between frames, when no SQLite transaction is open, so it always
// holds whole commits and an on-file journal would protect nothing. WAL would also need shared memory
// the browser's file system does not have. The journal stays in memory for rollbacks.
const char* StoreDurability::openPragmas() {
    return "PRAGMA journal_mode=MEMORY; PRAGMA synchronous=OFF;";
}

// The page's persistSaves copies the saves to IndexedDB (queueing one copy behind a running one);
// without a page (Node.js, tests) the files are on the disk already.
void StoreDurability::committed() {
    // clang-format off: the script is JavaScript, not C++.
    EM_ASM({
        if (typeof Module['persistSaves'] == 'function') Module['persistSaves']();
    });
    // clang-format on
}
