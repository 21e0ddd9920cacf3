#pragma once

#include "platform/tmx/TmxProperties.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

/// Reads the `<properties>` child of an element. Private to the TMX reader.
class TmxPropertyReader {
public:
    /// The properties of `element` (empty when it has none). Throws TmxError.
    static TmxProperties read(const TmxXmlFile& file, pugi::xml_node element);
    /// The properties listed by a `<properties>` element. Throws TmxError.
    static TmxProperties readList(const TmxXmlFile& file, pugi::xml_node list);

private:
    static TmxProperty readOne(const TmxXmlFile& file, pugi::xml_node node);
};
