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
    TmxProperty property;
    pugi::xml_attribute value;
    for (pugi::xml_attribute attribute = node.first_attribute(); attribute;
         attribute = attribute.next_attribute()) {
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
