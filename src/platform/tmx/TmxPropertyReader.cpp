#include "platform/tmx/TmxPropertyReader.hpp"

#include <string_view>

TmxProperties TmxPropertyReader::read(const TmxXmlFile& file, pugi::xml_node element) {
    pugi::xml_node list = element.child("properties");
    return list ? readList(file, list) : TmxProperties();
}

TmxProperties TmxPropertyReader::readList(const TmxXmlFile& file, pugi::xml_node list) {
    std::size_t children = 0;
    for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling())
        ++children;
    TmxProperties properties;
    properties.reserve(children);
    for (pugi::xml_node node = list.first_child(); node; node = node.next_sibling())
        if (std::string_view(node.name()) == "property") properties.set(readOne(file, node));
    return properties;
}

TmxProperty TmxPropertyReader::readOne(const TmxXmlFile& file, pugi::xml_node node) {
    const char* name = "";
    const char* customType = "";
    TmxPropertyType type = TmxPropertyType::String;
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
    if (type == TmxPropertyType::Class) return {name, type, customType, {}, read(file, node)};
    // Multi-line strings are written as the element's text instead of a value attribute.
    return {name, type, customType, value ? value.value() : node.child_value(), {}};
}
