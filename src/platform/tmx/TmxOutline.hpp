#pragma once

#include "platform/core/Math.hpp"
#include "platform/tmx/TmxReaderSettings.hpp"

#include <vector>

class TmxMap;

/// One outline of the map's solid ground, in world units (one tile is one unit, x right, y up).
struct TmxOutline {
    std::vector<Vec2> points;
    /// False for a chain that does not return to its start (a polyline shape left unoffset).
    bool closed = true;
    /// True when the outline bounds a gap inside another outline.
    bool hole = false;
};

/// The collision shapes of every tile placed in the map's tile layers (hidden layers too: they may
/// hold invisible ground), flipped with their tiles, merged where they touch or overlap, then offset
/// by `settings.clipperDeltaOffset` with its join type, end type, arc tolerance and miter limit.
/// `origin` is the world position of the map's top-left corner. Polylines are not merged; with no
/// offset they stay open chains.
std::vector<TmxOutline> buildTmxOutlines(const TmxMap& map, Vec2 origin, const TmxReaderSettings& settings);
