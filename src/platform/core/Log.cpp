/*
 * Sends each line to the installed sink, or else to standard error; one mutex guards both the sink
 * and the quiet flag.
 */
#include "platform/core/Log.hpp"

#include <cstdio>
#include <mutex>

namespace {
std::mutex g_mutex;
std::function<void(std::string_view)> g_sink;
bool g_quiet = false;
} // namespace

namespace Log {

void debug(std::string_view line) {
    std::lock_guard lock(g_mutex);
    // The sink runs with the mutex held, so it must not call back into Log. It receives lines even
    // while the log is quiet.
    if (g_sink) {
        g_sink(line);
        return;
    }
    if (g_quiet) return;
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
}

void setSink(std::function<void(std::string_view)> sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

void setQuiet(bool quiet) {
    std::lock_guard lock(g_mutex);
    g_quiet = quiet;
}

} // namespace Log
