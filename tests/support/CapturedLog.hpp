#pragma once

#include "platform/core/Log.hpp"

#include <string>
#include <vector>

namespace testsupport {

/// Collects debug-log lines while it lives, then gives standard error back.
class CapturedLog {
public:
    CapturedLog() {
        Log::setSink([this](std::string_view line) { m_lines.emplace_back(line); });
    }
    ~CapturedLog() { Log::setSink({}); }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<std::string>& lines() const { return m_lines; }
    /// All lines joined by newlines, for matchers.
    std::string text() const {
        std::string all;
        for (const std::string& line : m_lines)
            all += line + "\n";
        return all;
    }

private:
    std::vector<std::string> m_lines;
};

} // namespace testsupport
