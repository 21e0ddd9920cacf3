#include "platform/tmx/TmxPropertyReader.hpp"

TmxProperties TmxPropertyReader::read(const TmxXmlFile& file, pugi::xml_node element) {
    TmxProperties properties;
    for (pugi::xml_node node : element.child("properties").children("property"))
        properties.set(readOne(file, node));
    return properties;
}

TmxProperty TmxPropertyReader::readOne(const TmxXmlFile& file, pugi::xml_node node) {
    TmxProperty property;
    property.name = file.stringAttr(node, "name");
    // A type from a newer Tiled reads as a string rather than failing the map.
    if (!parseTmxPropertyType(node.attribute("type").value(), property.type))
        property.type = TmxPropertyType::String;
    property.customType = file.stringAttr(node, "propertytype");
    if (property.type == TmxPropertyType::Class) {
        property.members = read(file, node);
        return property;
    }
    // Multi-line strings are written as the element's text instead of a value attribute.
    property.value = file.hasAttr(node, "value") ? file.stringAttr(node, "value") : node.child_value();
    return property;
}
