#include "platform/prefs/StoreDurability.hpp"

// WAL: a commit appends to the log and never rewrites the main file in place, so a kill or power loss
// mid-write leaves the last committed state readable; readers and the writer of a second running copy
// do not block each other. synchronous=FULL: the log is synced at every commit, so a write is on the
// device before setInt/setString return (NORMAL would only promise that after the next checkpoint).
// A few fsyncs per level are nothing next to losing a player's coins.
const char* StoreDurability::openPragmas() {
    return "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;";
}

// The commit is on the disk already.
void StoreDurability::committed() {}
