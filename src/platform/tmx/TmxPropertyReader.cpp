/*
 * Reads custom properties from XML by mutual recursion: a list reads its property elements, and a
 * class property reads the list nested inside it one level deeper. The depth passed along bounds
 * that recursion, and both public entry points start it at zero.
 */
#include "platform/tmx/TmxPropertyReader.hpp"

#include <string>
#include <string_view>

TmxProperties TmxPropertyReader::read(const TmxXmlFile& file, pugi::xml_node element) {
    return readAt(file, element, 0);
}

TmxProperties TmxPropertyReader::readList(const TmxXmlFile& file, pugi::xml_node list) {
    return readListAt(file, list, 0);
}

// An element without a property list yields an empty set, not an error.
TmxProperties TmxPropertyReader::readAt(const TmxXmlFile& file, pugi::xml_node element, int depth) {
    pugi::xml_node list = element.child("properties");
    return list ? readListAt(file, list, depth) : TmxProperties();
}

TmxProperties TmxPropertyReader::readListAt(const TmxXmlFile& file, pugi::xml_node list, int depth) {
    // Counts every child, so the reserve may be slightly too large but the vector never regrows
    // while filling.
    std::size_t children = 0;
    for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling())
        ++children;
    TmxProperties properties;
    properties.reserve(children);
    // Adding through set means a repeated name keeps its first position with its last value.
    for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling())
        if (std::string_view(node.name()) == "property") properties.set(readOne(file, node, depth));
    return properties;
}

TmxProperty TmxPropertyReader::readOne(const TmxXmlFile& file, pugi::xml_node node, int depth) {
    const char* name = "";
    const char* customType = "";
    TmxPropertyType type = TmxPropertyType::String;
    // Stays null unless the attribute is present, so an explicit empty value is kept as empty and
    // does not fall back to the element's text.
    pugi::xml_attribute value;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
        std::string_view attributeName = attribute.name();
        if (attributeName == "name")
            name = attribute.value();
        else if (attributeName == "value")
            value = attribute;
        // A type from a newer Tiled reads as a string rather than failing the map.
        else if (attributeName == "type" && !parseTmxPropertyType(attribute.value(), type))
            type = TmxPropertyType::String;
        else if (attributeName == "propertytype")
            customType = attribute.value();
    }
    if (type == TmxPropertyType::Class) {
        // Top-level properties have depth 0, so a class is refused once it already sits inside
        // MAX_CLASS_DEPTH others.
        if (depth == MAX_CLASS_DEPTH)
            file.fail(node, "class properties nested deeper than " + std::to_string(MAX_CLASS_DEPTH));
        return {name, type, customType, {}, readAt(file, node, depth + 1)};
    }
    // Multi-line strings are written as the element's text instead of a value attribute.
    return {name, type, customType, value ? value.value() : node.child_value(), {}};
}
