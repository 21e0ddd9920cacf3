#pragma once

#include <stdexcept>
#include <string>

/// Ends reading a map: the message names the file, the line (none when 0: a JSON file) and what is wrong.
/// Thrown and caught only inside the reader; callers get the message in a `TmxLoadResult`.
class TmxError : public std::runtime_error {
public:
    TmxError(const std::string& file, int line, const std::string& what);
};
