#pragma once

#include <span>
#include <string>
#include <string_view>

/// The known name a mistyped one was most likely meant to be, for messages to map designers.
class NearestName {
public:
    /// The known name fewest single-letter edits (insert, delete, change, swap of neighbours) away from
    /// `typed`, when that is close enough to be a typo; "" when none is.
    static std::string_view of(std::string_view typed, std::span<const std::string_view> known);
    /// "'typed': did you mean 'known'?", or "'typed'" when no known name is close.
    static std::string quoted(std::string_view typed, std::span<const std::string_view> known);

private:
    static int distance(std::string_view a, std::string_view b);
};
