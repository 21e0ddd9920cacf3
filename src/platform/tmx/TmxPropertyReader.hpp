#pragma once

#include "platform/tmx/TmxProperties.hpp"
#include "platform/tmx/TmxXmlFile.hpp"

/// Reads the `<properties>` child of an element. Private to the TMX reader.
class TmxPropertyReader {
public:
    /// Class properties nested deeper are refused: reading them, like freeing them, recurses.
    static constexpr int MAX_CLASS_DEPTH = 64;

    /// The properties of `element` (empty when it has none). Throws TmxError.
    static TmxProperties read(const TmxXmlFile& file, pugi::xml_node element);
    /// The properties listed by a `<properties>` element. Throws TmxError.
    static TmxProperties readList(const TmxXmlFile& file, pugi::xml_node list);

private:
    /// The same, `depth` class properties down.
    static TmxProperties readAt(const TmxXmlFile& file, pugi::xml_node element, int depth);
    static TmxProperties readListAt(const TmxXmlFile& file, pugi::xml_node list, int depth);
    static TmxProperty readOne(const TmxXmlFile& file, pugi::xml_node node, int depth);
};
