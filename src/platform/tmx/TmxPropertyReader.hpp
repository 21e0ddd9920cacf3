#pragma once

#include "platform/tmx/TmxProperties.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

/// Reads the `<properties>` child of an element. Private to the TMX reader.
class TmxPropertyReader {
public:
    /// The properties of `element` (empty when it has none). Throws TmxError.
    static TmxProperties read(const TmxXmlFile& file, pugi::xml_node element);

private:
    static TmxProperty readOne(const TmxXmlFile& file, pugi::xml_node node);
};
