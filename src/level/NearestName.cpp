#include "level/NearestName.hpp"

#include <algorithm>
#include <vector>

namespace {
/// More edits than this, or than a third of the longer name, is another word rather than a typo.
constexpr int MOST_EDITS = 2;
} // namespace

std::string_view NearestName::of(std::string_view typed, std::span<const std::string_view> known) {
    std::string_view best;
    int bestDistance = MOST_EDITS + 1;
    for (std::string_view name : known) {
        const int d = distance(typed, name);
        const int allowed =
            std::min<int>(MOST_EDITS, static_cast<int>(std::max(typed.size(), name.size())) / 3);
        if (d <= allowed && d < bestDistance) {
            best = name;
            bestDistance = d;
        }
    }
    return best;
}

std::string NearestName::quoted(std::string_view typed, std::span<const std::string_view> known) {
    std::string text = "'" + std::string(typed) + "'";
    if (std::string_view near = of(typed, known); !near.empty())
        text += ": did you mean '" + std::string(near) + "'?";
    return text;
}

// Optimal string alignment: edit distance with swaps of neighbouring letters, row by row.
int NearestName::distance(std::string_view a, std::string_view b) {
    const std::size_t n = b.size();
    std::vector<int> before(n + 1), previous(n + 1), current(n + 1);
    for (std::size_t j = 0; j <= n; ++j)
        previous[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        current[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= n; ++j) {
            const int change = a[i - 1] == b[j - 1] ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + change});
            if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        before.swap(previous);
        previous.swap(current);
    }
    return previous[n];
}
