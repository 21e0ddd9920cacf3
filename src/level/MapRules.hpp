#pragma once

#include <string>
#include <vector>

class TmxMap;

/// The rules of the level format that the game itself does not report, for `hopland-map check`: names
/// the loader does not know, a missing or second hero, a bonus area without its marker, numbers that are
/// not numbers, enemies and coins inside solid ground, and gaps no jump clears. Each broken rule is one
/// line, "file: layer 'name', object id N: what is wrong". A map over the game's limits (see
/// `MapLimits`) is reported for those alone.
class MapRules {
public:
    /// The widest gap, edge to edge in tiles, that the running hero clears with a held jump (the hero's
    /// jump tests hold him to it).
    static constexpr int LONGEST_JUMP = 19;

    /// Every broken rule of `map`, in layer order; empty when the map keeps them all.
    static std::vector<std::string> check(const TmxMap& map);
};
