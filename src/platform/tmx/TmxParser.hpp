#pragma once

#include "platform/tmx/TmxMap.hpp"

#include <filesystem>
#include <memory>
#include <string>

/// Turns a map document into a `TmxMap`. Private to the TMX reader; use `TmxMap::parse`.
class TmxParser {
public:
    /// Throws TmxError.
    static std::shared_ptr<TmxMap> read(std::string text, const std::filesystem::path& path);

private:
    static void computeExtent(TmxMap& map);
};
