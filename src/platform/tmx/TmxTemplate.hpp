#pragma once

#include "platform/tmx/TmxObject.hpp"
#include "platform/tmx/TmxReadContext.hpp"
#include "platform/tmx/TmxTileset.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

#include <filesystem>
#include <memory>
#include <vector>

/// An object template (.tx): an object that map objects start from, with tile sets numbered
/// the template's own way. Private to the TMX reader.
struct TmxTemplate {
    std::vector<TmxTilesetRef> tilesets;
    TmxObject object;

    /// The template at `path`, read once per load; `from` and `at` name the object that uses it.
    /// Throws TmxError.
    static std::shared_ptr<const TmxTemplate> load(const std::filesystem::path& path, const TmxXmlFile& from,
                                                   pugi::xml_node at, TmxReadContext& context);
};
