#pragma once

#include <map>
#include <memory>
#include <string>

class TmxTileset;
struct TmxTemplate;

/// What one map load shares between its files: each tile set and template file is read once, so
/// that a template and its map point at the same tile set. Private to the TMX reader.
struct TmxReadContext {
    std::map<std::string, std::shared_ptr<const TmxTileset>> tilesets;
    std::map<std::string, std::shared_ptr<const TmxTemplate>> templates;
};
