#pragma once

/// How the preference store's commits reach lasting storage on the platform the game was built for.
namespace StoreDurability {

/// The pragmas a connection that writes opens with (journal mode and syncing).
const char* openPragmas();

/// Called after every commit; returns at once. Where files live in memory until they are copied to
/// lasting storage (a browser), it starts that copy.
void committed();

} // namespace StoreDurability
