#include "platform/tmx/TiledJson.hpp"

#include <simdjson.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

using simdjson::dom::array;
using simdjson::dom::element;
using simdjson::dom::element_type;
using simdjson::dom::object;

/// A value of the wrong kind where the format wants another; caught in `toXml`.
struct WrongKind : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Keys that are children in XML, or say what a layer is, rather than attributes.
constexpr std::array<std::string_view, 22> NOT_ATTRIBUTES{
    "layers",     "tilesets",    "properties",       "objects", "tiles",       "data",      "chunks",
    "encoding",   "compression", "tileoffset",       "grid",    "objectgroup", "animation", "image",
    "imagewidth", "imageheight", "transparentcolor", "ellipse", "point",       "polygon",   "polyline",
    "text"};

bool isAttribute(std::string_view key) {
    // Most keys are attributes; these letters start none of the others.
    if (key.empty() || std::string_view("acdegilopt").find(key[0]) == std::string_view::npos) return true;
    for (std::string_view other : NOT_ATTRIBUTES)
        if (key == other) return false;
    return true;
}

/// A single value as XML writes it: numbers in shortest decimal form, bools as "true" and "false".
/// The text lives in `buffer` until the next call, or in the document for strings.
std::string_view scalarText(element value, std::array<char, 32>& buffer) {
    auto number = [&](auto n) {
        auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), n);
        return std::string_view(buffer.data(), error == std::errc() ? end - buffer.data() : 0);
    };
    // The web build's library has no floating-point to_chars: the fewest digits that read back the same.
    auto fraction = [&](double n) {
        int length = 0;
        for (int digits = 1; digits <= 17; ++digits) {
            length = std::snprintf(buffer.data(), buffer.size(), "%.*g", digits, n);
            if (std::strtod(buffer.data(), nullptr) == n) break;
        }
        return std::string_view(buffer.data(), static_cast<std::size_t>(std::max(length, 0)));
    };
    switch (value.type()) {
    case element_type::STRING:
        return value.get_string().value_unsafe();
    case element_type::INT64:
        return number(value.get_int64().value_unsafe());
    case element_type::UINT64:
        return number(value.get_uint64().value_unsafe());
    case element_type::DOUBLE:
        return fraction(value.get_double().value_unsafe());
    case element_type::BOOL:
        return value.get_bool().value_unsafe() ? "true" : "false";
    case element_type::NULL_VALUE:
        return "";
    default:
        throw WrongKind("a list or an object where a single value belongs");
    }
}

std::string scalarText(element value) {
    std::array<char, 32> buffer;
    return std::string(scalarText(value, buffer));
}

object objectOf(element value, std::string_view what) {
    object result;
    if (value.get(result) != simdjson::SUCCESS) throw WrongKind(std::string(what) + " is not a JSON object");
    return result;
}

array arrayOf(element value, std::string_view what) {
    array result;
    if (value.get(result) != simdjson::SUCCESS) throw WrongKind(std::string(what) + " is not a JSON list");
    return result;
}

/// `name` is a key of the JSON document, which keeps its keys NUL-terminated, or a literal.
void setAttribute(pugi::xml_node node, std::string_view name, element value) {
    std::array<char, 32> buffer;
    std::string_view text = scalarText(value, buffer);
    node.append_attribute(name.data()).set_value(text.data(), text.size());
}

/// Every single value of `json` whose key is an attribute in XML.
void copyAttributes(object json, pugi::xml_node node) {
    for (auto [key, value] : json)
        if (isAttribute(key) && value.type() != element_type::ARRAY && value.type() != element_type::OBJECT)
            setAttribute(node, key, value);
}

const char* memberType(element value) {
    switch (value.type()) {
    case element_type::INT64:
    case element_type::UINT64:
        return "int";
    case element_type::DOUBLE:
        return "float";
    case element_type::BOOL:
        return "bool";
    default:
        return nullptr;
    }
}

/// A `type: "class"` property's members are written as one object of values.
void convertClassMembers(object members, pugi::xml_node property) {
    pugi::xml_node list = property.append_child("properties");
    for (auto [key, value] : members) {
        pugi::xml_node member = list.append_child("property");
        member.append_attribute("name").set_value(key.data());
        if (value.type() == element_type::OBJECT) {
            member.append_attribute("type").set_value("class");
            convertClassMembers(value.get_object().value_unsafe(), member);
        } else {
            // Members carry no type in JSON; Tiled reads one from the value.
            if (const char* type = memberType(value)) member.append_attribute("type").set_value(type);
            setAttribute(member, "value", value);
        }
    }
}

void convertPropertyList(element list, pugi::xml_node node) {
    pugi::xml_node properties = node.append_child("properties");
    for (element entry : arrayOf(list, "\"properties\"")) {
        pugi::xml_node property = properties.append_child("property");
        for (auto [key, value] : objectOf(entry, "a property")) {
            if (key == "value" && value.type() == element_type::OBJECT)
                convertClassMembers(value.get_object().value_unsafe(), property);
            else
                setAttribute(property, key, value);
        }
    }
}

void convertProperties(object json, pugi::xml_node node) {
    element list;
    if (json["properties"].get(list) == simdjson::SUCCESS) convertPropertyList(list, node);
}

/// An image named by `image`, `imagewidth`, `imageheight` (and `transparentcolor`) keys.
void convertImage(object json, pugi::xml_node node) {
    element source;
    if (json["image"].get(source) != simdjson::SUCCESS) return;
    pugi::xml_node image = node.append_child("image");
    setAttribute(image, "source", source);
    element value;
    if (json["imagewidth"].get(value) == simdjson::SUCCESS) setAttribute(image, "width", value);
    if (json["imageheight"].get(value) == simdjson::SUCCESS) setAttribute(image, "height", value);
    if (json["transparentcolor"].get(value) == simdjson::SUCCESS) setAttribute(image, "trans", value);
}

void convertPoints(array points, pugi::xml_node node) {
    std::string text;
    for (element point : points) {
        object xy = objectOf(point, "a polygon point");
        element x, y;
        if (xy["x"].get(x) != simdjson::SUCCESS || xy["y"].get(y) != simdjson::SUCCESS)
            throw WrongKind("a polygon point without x and y");
        if (!text.empty()) text += ' ';
        text += scalarText(x) + "," + scalarText(y);
    }
    node.append_attribute("points").set_value(text.c_str());
}

void convertText(element value, pugi::xml_node node) {
    pugi::xml_node text = node.append_child("text");
    for (auto [key, field] : objectOf(value, "\"text\""))
        if (key == "text")
            text.text().set(scalarText(field).c_str());
        else
            setAttribute(text, key, field);
}

bool isTrue(element value) {
    return value.is_bool() && value.get_bool().value_unsafe();
}

/// In one pass over the keys: objects are the most numerous part of a map.
void convertObject(object json, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child("object");
    for (auto [key, value] : json) {
        // The shape keys are flags or lists in JSON and child elements in XML.
        if (key == "properties")
            convertPropertyList(value, node);
        else if (key == "ellipse" || key == "point") {
            if (isTrue(value)) node.append_child(key.data());
        } else if (key == "polygon" || key == "polyline")
            convertPoints(arrayOf(value, key), node.append_child(key.data()));
        else if (key == "text")
            convertText(value, node);
        else if (value.type() != element_type::ARRAY && value.type() != element_type::OBJECT)
            setAttribute(node, key, value);
    }
}

/// Cell lists read as the JSON is converted, one per data or chunk element: numbers would otherwise
/// be written as CSV text only to be read back.
thread_local std::vector<std::vector<std::uint32_t>>* g_cells = nullptr;

/// A JSON list of gids is kept aside, named by the element's "jsoncells" attribute; a base64 string
/// stays as it is, with its encoding and compression.
void convertCells(object json, pugi::xml_node node) {
    element data;
    if (json["data"].get(data) != simdjson::SUCCESS) return;
    if (data.type() != element_type::ARRAY) {
        node.text().set(scalarText(data).c_str());
        return;
    }
    array list = data.get_array().value_unsafe();
    std::vector<std::uint32_t>& cells = g_cells->emplace_back();
    cells.reserve(list.size());
    for (element gid : list) {
        std::uint64_t value = 0;
        if (gid.get(value) != simdjson::SUCCESS || value > UINT32_MAX)
            throw WrongKind("layer data value " + simdjson::to_string(gid) + " is not a tile id");
        cells.push_back(static_cast<std::uint32_t>(value));
    }
    node.append_attribute("jsoncells").set_value(static_cast<unsigned long long>(g_cells->size() - 1));
}

void convertTileData(object json, pugi::xml_node layer) {
    pugi::xml_node data = layer.append_child("data");
    element value;
    std::string encoding = "csv";
    if (json["encoding"].get(value) == simdjson::SUCCESS) encoding = scalarText(value);
    data.append_attribute("encoding").set_value(encoding.c_str());
    if (json["compression"].get(value) == simdjson::SUCCESS && !scalarText(value).empty())
        data.append_attribute("compression").set_value(scalarText(value).c_str());
    if (json["chunks"].get(value) == simdjson::SUCCESS) {
        for (element chunk : arrayOf(value, "\"chunks\"")) {
            object fields = objectOf(chunk, "a chunk");
            pugi::xml_node node = data.append_child("chunk");
            copyAttributes(fields, node);
            convertCells(fields, node);
        }
        return;
    }
    convertCells(json, data);
}

void convertLayers(object json, pugi::xml_node parent);

void convertLayer(object json, pugi::xml_node parent) {
    element kind;
    std::string type = json["type"].get(kind) == simdjson::SUCCESS ? scalarText(kind) : "";
    const char* name = type == "tilelayer"     ? "layer"
                       : type == "objectgroup" ? "objectgroup"
                       : type == "imagelayer"  ? "imagelayer"
                       : type == "group"       ? "group"
                                               : nullptr;
    if (!name) throw WrongKind("a layer of unknown type '" + type + "'");
    pugi::xml_node node = parent.append_child(name);
    copyAttributes(json, node);
    node.remove_attribute("type");
    convertProperties(json, node);
    element value;
    if (type == "tilelayer") convertTileData(json, node);
    if (type == "imagelayer") convertImage(json, node);
    if (type == "group") convertLayers(json, node);
    if (type == "objectgroup" && json["objects"].get(value) == simdjson::SUCCESS)
        for (element object : arrayOf(value, "\"objects\""))
            convertObject(objectOf(object, "an object"), node);
}

void convertLayers(object json, pugi::xml_node parent) {
    element layers;
    if (json["layers"].get(layers) != simdjson::SUCCESS) return;
    for (element layer : arrayOf(layers, "\"layers\""))
        convertLayer(objectOf(layer, "a layer"), parent);
}

void convertTile(object json, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child("tile");
    copyAttributes(json, node);
    convertProperties(json, node);
    convertImage(json, node);
    element value;
    if (json["objectgroup"].get(value) == simdjson::SUCCESS)
        convertLayer(objectOf(value, "\"objectgroup\""), node);
    if (json["animation"].get(value) == simdjson::SUCCESS) {
        pugi::xml_node animation = node.append_child("animation");
        for (element frame : arrayOf(value, "\"animation\""))
            copyAttributes(objectOf(frame, "an animation frame"), animation.append_child("frame"));
    }
}

void convertTileset(object json, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child("tileset");
    copyAttributes(json, node);
    node.remove_attribute("type");
    element value;
    if (json["tileoffset"].get(value) == simdjson::SUCCESS)
        copyAttributes(objectOf(value, "\"tileoffset\""), node.append_child("tileoffset"));
    if (json["grid"].get(value) == simdjson::SUCCESS)
        copyAttributes(objectOf(value, "\"grid\""), node.append_child("grid"));
    convertProperties(json, node);
    convertImage(json, node);
    if (json["tiles"].get(value) == simdjson::SUCCESS)
        for (element tile : arrayOf(value, "\"tiles\""))
            convertTile(objectOf(tile, "a tile"), node);
}

void convertTilesets(object json, pugi::xml_node parent) {
    element tilesets;
    if (json["tilesets"].get(tilesets) != simdjson::SUCCESS) return;
    for (element tileset : arrayOf(tilesets, "\"tilesets\""))
        convertTileset(objectOf(tileset, "a tile set"), parent);
}

void convertMap(object json, pugi::xml_document& document) {
    pugi::xml_node map = document.append_child("map");
    copyAttributes(json, map);
    map.remove_attribute("type");
    convertProperties(json, map);
    convertTilesets(json, map);
    convertLayers(json, map);
}

void convertTemplate(object json, pugi::xml_document& document) {
    pugi::xml_node node = document.append_child("template");
    element value;
    if (json["tileset"].get(value) == simdjson::SUCCESS) convertTileset(objectOf(value, "\"tileset\""), node);
    if (json["object"].get(value) == simdjson::SUCCESS) convertObject(objectOf(value, "\"object\""), node);
}

/// What the file is: its "type", or for files without one what it holds.
std::string documentType(object json) {
    element value;
    if (json["type"].get(value) == simdjson::SUCCESS && value.is_string()) return scalarText(value);
    if (json["layers"].get(value) == simdjson::SUCCESS) return "map";
    if (json["object"].get(value) == simdjson::SUCCESS) return "template";
    return "tileset";
}

} // namespace

bool TiledJson::looksLike(std::string_view text) {
    std::size_t first = text.find_first_not_of(" \t\r\n");
    if (text.substr(0, 3) == "\xEF\xBB\xBF") first = text.find_first_not_of(" \t\r\n", 3);
    return first != std::string_view::npos && text[first] == '{';
}

std::string TiledJson::toXml(std::string_view text, pugi::xml_document& document,
                             std::vector<std::vector<std::uint32_t>>& cells) {
    g_cells = &cells;
    // Kept between files: a parser reuses its buffers.
    thread_local simdjson::dom::parser parser;
    element root;
    if (auto error = parser.parse(text.data(), text.size()).get(root))
        return std::string("malformed JSON: ") + simdjson::error_message(error);
    try {
        object json = objectOf(root, "the document");
        const std::string type = documentType(json);
        if (type == "map")
            convertMap(json, document);
        else if (type == "template")
            convertTemplate(json, document);
        else if (type == "tileset")
            convertTileset(json, document);
        else
            return "a JSON document of type '" + type + "', not a map, tile set or template";
    } catch (const WrongKind& wrong) {
        return wrong.what();
    }
    return "";
}
