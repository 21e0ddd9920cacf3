#include "platform/device/DesktopDevice.hpp"

#include "platform/core/Log.hpp"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

/// Reads the launcher's exec error from the report pipe: 0 when exec succeeded (the pipe closed
/// empty on exec), else the errno that made it fail.
int execError(int report) {
    int error = 0;
    ssize_t got;
    do {
        got = read(report, &error, sizeof error);
    } while (got < 0 && errno == EINTR);
    return got == sizeof error ? error : 0;
}

/// In the first child: starts the launcher in a grandchild and leaves at once, so that the launcher
/// is adopted by init and reaped there. Only async-signal-safe calls from here on.
[[noreturn]] void startDetached(char* const argv[], int report) {
    pid_t launcher = fork();
    if (launcher == 0) {
        execvp(argv[0], argv);
        int error = errno;
        [[maybe_unused]] ssize_t ignored = write(report, &error, sizeof error);
        _exit(127);
    }
    if (launcher < 0) {
        int error = errno;
        [[maybe_unused]] ssize_t ignored = write(report, &error, sizeof error);
    }
    _exit(0);
}

} // namespace

bool DesktopDevice::launch(const std::string& url) {
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) {
        Log::debug("device: cannot open " + url + ": " + std::strerror(errno));
        return false;
    }
    std::string program = m_launcher;
    std::string address = url;
    char* const argv[] = {program.data(), address.data(), nullptr};
    pid_t child = fork();
    if (child == 0) startDetached(argv, report[1]);
    int forkError = child < 0 ? errno : 0;
    close(report[1]);
    if (child > 0) waitpid(child, nullptr, 0);
    int error = forkError ? forkError : execError(report[0]);
    close(report[0]);
    if (error == 0) return true;
    Log::debug("device: cannot run " + m_launcher + " to open " + url + ": " + std::strerror(error));
    return false;
}

std::string DesktopDevice::locale() const {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}
