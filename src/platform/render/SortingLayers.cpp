/*
 * Holds the one layer order of the program and turns names into positions in it. Each change of
 * order raises a generation number, which callers compare with their own to notice stale
 * positions.
 */
#include "platform/render/SortingLayers.hpp"

#include "platform/core/Log.hpp"

#include <algorithm>
#include <set>

namespace {
struct State {
    std::vector<std::string> order{"Background", "Default", "Foreground", "UI"};
    std::set<std::string, std::less<>> reported;
    unsigned generation = 1;
};

State& state() {
    static State s;
    return s;
}
} // namespace

void SortingLayers::setOrder(std::vector<std::string> namesBackToFront) {
    state().order = std::move(namesBackToFront);
    ++state().generation;
}

const std::vector<std::string>& SortingLayers::order() {
    return state().order;
}

int SortingLayers::index(std::string_view name) {
    const auto& order = state().order;
    if (auto it = std::find(order.begin(), order.end(), name); it != order.end())
        return static_cast<int>(it - order.begin());
    // The insert succeeds only the first time, so a name looked up repeatedly is logged once, even
    // across changes of order.
    if (state().reported.insert(std::string(name)).second)
        Log::debug("Sorting layer '" + std::string(name) + "' is unknown; drawn in \"Default\"");
    // With the initial order, an unknown name gets 1, the place of "Default".
    auto fallback = std::find(order.begin(), order.end(), "Default");
    return fallback == order.end() ? 0 : static_cast<int>(fallback - order.begin());
}

unsigned SortingLayers::generation() {
    return state().generation;
}
