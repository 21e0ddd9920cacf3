#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The plain-text debug log: one line per call, no level, no decoration.
/// Lines go to standard error unless a sink is installed (tests capture them that way).
namespace Log {

/// Writes one line to the debug log.
void debug(std::string_view line);

/// Replaces where lines go; pass an empty function to restore standard error.
void setSink(std::function<void(std::string_view)> sink);

/// Silences the log (standard error) without a sink; used by benchmarks.
void setQuiet(bool quiet);

} // namespace Log
