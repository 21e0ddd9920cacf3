#pragma once

#include <string>

/// Enemies placed by the level loader from the "enemies" layer of a map of their own, for benchmark
/// crowds denser than a level map may hold (the loader refuses a map past its density limits). Call
/// once the level's map is placed; the enemies start in the next frame.
class LoaderEnemies {
public:
    /// Places the enemies of the map text `map` (written to `path` first); returns how many were
    /// placed, 0 without a placed level or when the map cannot be read.
    static int place(const std::string& map, const std::string& path);
};
