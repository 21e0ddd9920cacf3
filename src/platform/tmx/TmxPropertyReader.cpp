#include "platform/tmx/TmxPropertyReader.hpp"

#include <iterator>
#include <string_view>

TmxProperties TmxPropertyReader::read(const TmxXmlFile& file, pugi::xml_node element) {
    TmxProperties properties;
    pugi::xml_node list = element.child("properties");
    if (!list) return properties;
    auto nodes = list.children("property");
    properties.reserve(static_cast<std::size_t>(std::distance(nodes.begin(), nodes.end())));
    for (pugi::xml_node node : nodes)
        properties.set(readOne(file, node));
    return properties;
}

TmxProperty TmxPropertyReader::readOne(const TmxXmlFile& file, pugi::xml_node node) {
    TmxProperty property;
    pugi::xml_attribute value;
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (name == "name")
            property.name = attribute.value();
        else if (name == "value")
            value = attribute;
        // A type from a newer Tiled reads as a string rather than failing the map.
        else if (name == "type" && !parseTmxPropertyType(attribute.value(), property.type))
            property.type = TmxPropertyType::String;
        else if (name == "propertytype")
            property.customType = attribute.value();
    }
    if (property.type == TmxPropertyType::Class) property.members = read(file, node);
    // Multi-line strings are written as the element's text instead of a value attribute.
    else
        property.value = value ? value.value() : node.child_value();
    return property;
}
