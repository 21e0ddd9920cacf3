#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The named drawing layers of the world, back to front. Until the game sets its own order they are
/// "Background", "Default", "Foreground", "UI".
class SortingLayers {
public:
    /// Replaces the order, back to front.
    static void setOrder(std::vector<std::string> namesBackToFront);
    static const std::vector<std::string>& order();
    /// Position of a layer in the order (0 is drawn first). An unknown name logs one line and sorts as
    /// "Default" (or first, when there is no "Default").
    static int index(std::string_view name);
    /// Changes whenever the order does, so that cached positions can be refreshed.
    static unsigned generation();
};
