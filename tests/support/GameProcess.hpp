#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

/// What a run of a program printed and how it ended.
struct ProcessResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

/// Runs a program of the build (e.g. "hopland") with arguments, without a shell; waits for it.
ProcessResult runProgram(const std::string& program, const std::vector<std::string>& args);
/// Runs any program by its path (a tool of the machine, such as Tiled), the same way.
ProcessResult runCommand(const std::filesystem::path& program, const std::vector<std::string>& args);

/// The fields of the `result level=… outcome=…` line a level run prints at exit; empty when absent.
std::map<std::string, std::string> resultLine(const std::string& out);

} // namespace testsupport
