#pragma once

#include <string>

class TmxMap;

/// What `hopland-map info` prints for one map: its description, then its tile sets, then its layer
/// tree with each layer's size, data form, tile or object counts and look.
std::string summarizeMap(const TmxMap& map);
