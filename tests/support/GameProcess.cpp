#include "support/GameProcess.hpp"

#include "support/TestPaths.hpp"

#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {
// Reads to the end of the file and closes the descriptor, so the caller hands over its ownership.
std::string drain(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}
} // namespace

ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args) {
    return runCommand(binaryDir() / program, args);
}

ProcessResult runCommand(const std::filesystem::path& program, const std::vector<std::string>& args) {
    const std::string path = program.string();
    TempDir scratch;
    const std::string outPath = (scratch / "out").string();
    const std::string errPath = (scratch / "err").string();
    ProcessResult result;
    const pid_t pid = fork();
    if (pid == 0) {
        // Files, not pipes: a chatty child never blocks on a full pipe while we wait.
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(path.c_str()));
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = drain(open(outPath.c_str(), O_RDONLY));
    result.err = drain(open(errPath.c_str(), O_RDONLY));
    return result;
}

std::map<std::string, std::string> resultLine(const std::string& out) {
    std::map<std::string, std::string> fields;
    std::istringstream lines(out);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.rfind("result ", 0) != 0) continue;
        std::istringstream words(line.substr(7));
        std::string word;
        while (words >> word) {
            // Splits at the first '=', so "level=3" stores "3" under "level". Words without '='
            // are skipped, and a repeated key keeps its last value.
            const auto eq = word.find('=');
            if (eq != std::string::npos) fields[word.substr(0, eq)] = word.substr(eq + 1);
        }
    }
    return fields;
}

} // namespace testsupport
