#include "platform/tmx/TmxObjectReader.hpp"

#include "platform/tmx/TmxPropertyReader.hpp"
#include "platform/tmx/TmxTemplate.hpp"

#include <charconv>
#include <string_view>

TmxObject TmxObjectReader::read(const TmxXmlFile& file, pugi::xml_node node,
                                const std::vector<TmxTilesetRef>* tilesets, TmxReadContext& context) {
    TmxObject object;
    if (file.hasAttr(node, "template")) {
        std::filesystem::path path = file.resolve(file.stringAttr(node, "template"));
        object = TmxTemplate::load(path, file, node, context)->object;
        object.templatePath = path.string();
    }
    readAttributes(file, node, object);
    readTile(file, node, tilesets, object);
    readShape(file, node, object);
    TmxProperties own = TmxPropertyReader::read(file, node);
    own.inherit(object.properties);
    object.properties = std::move(own);
    return object;
}

void TmxObjectReader::readAttributes(const TmxXmlFile& file, pugi::xml_node node, TmxObject& object) {
    object.id = file.intAttr(node, "id", object.id);
    if (file.hasAttr(node, "name")) object.name = file.stringAttr(node, "name");
    if (file.hasAttr(node, "type")) object.className = file.stringAttr(node, "type");
    if (file.hasAttr(node, "class")) object.className = file.stringAttr(node, "class");
    object.x = file.floatAttr(node, "x", object.x);
    object.y = file.floatAttr(node, "y", object.y);
    object.width = file.floatAttr(node, "width", object.width);
    object.height = file.floatAttr(node, "height", object.height);
    object.rotation = file.floatAttr(node, "rotation", object.rotation);
    object.visible = file.boolAttr(node, "visible", object.visible);
}

void TmxObjectReader::readTile(const TmxXmlFile& file, pugi::xml_node node,
                               const std::vector<TmxTilesetRef>* tilesets, TmxObject& object) {
    if (!tilesets || !file.hasAttr(node, "gid")) return;
    object.gid = file.gidAttr(node, "gid");
    object.tile = findTile(*tilesets, object.gid);
    if (!object.tile)
        file.fail(node, "object " + std::to_string(object.id) + ": gid " +
                            std::to_string(TmxFlips::clear(object.gid)) + " is beyond every tile set");
    object.shape = TmxShape::Tile;
    Rect source = object.tile.tileset->sourceRect(object.tile.id);
    if (object.width == 0) object.width = source.width;
    if (object.height == 0) object.height = source.height;
}

void TmxObjectReader::readShape(const TmxXmlFile& file, pugi::xml_node node, TmxObject& object) {
    for (pugi::xml_node child : node.children()) {
        std::string_view name = child.name();
        if (name == "ellipse")
            object.shape = TmxShape::Ellipse;
        else if (name == "point")
            object.shape = TmxShape::Point;
        else if (name == "polygon" || name == "polyline") {
            object.shape = name == "polygon" ? TmxShape::Polygon : TmxShape::Polyline;
            object.points = readPoints(file, child);
        } else if (name == "text") {
            object.shape = TmxShape::Text;
            object.text = readText(file, child);
        }
    }
}

std::vector<Vec2> TmxObjectReader::readPoints(const TmxXmlFile& file, pugi::xml_node node) {
    std::vector<Vec2> points;
    std::string_view text = node.attribute("points").value();
    const char* p = text.data();
    const char* end = p + text.size();
    auto number = [&](float& value) {
        while (p < end && *p == ' ')
            ++p;
        auto [next, error] = std::from_chars(p, end, value);
        if (error != std::errc())
            file.fail(node, "attribute points=\"" + std::string(text) + "\" is not a list of x,y pairs");
        p = next;
    };
    while (p < end) {
        Vec2 point;
        number(point.x);
        if (p >= end || *p != ',')
            file.fail(node, "attribute points=\"" + std::string(text) + "\" is not a list of x,y pairs");
        ++p;
        number(point.y);
        points.push_back(point);
        while (p < end && *p == ' ')
            ++p;
    }
    return points;
}

TmxText TmxObjectReader::readText(const TmxXmlFile& file, pugi::xml_node node) {
    TmxText text;
    text.content = node.child_value();
    if (file.hasAttr(node, "fontfamily")) text.fontFamily = file.stringAttr(node, "fontfamily");
    text.pixelSize = file.intAttr(node, "pixelsize", text.pixelSize);
    text.wrap = file.boolAttr(node, "wrap", text.wrap);
    text.color = file.colorAttr(node, "color", text.color);
    text.bold = file.boolAttr(node, "bold", text.bold);
    text.italic = file.boolAttr(node, "italic", text.italic);
    text.underline = file.boolAttr(node, "underline", text.underline);
    text.strikeout = file.boolAttr(node, "strikeout", text.strikeout);
    text.kerning = file.boolAttr(node, "kerning", text.kerning);
    if (file.hasAttr(node, "halign")) text.halign = file.stringAttr(node, "halign");
    if (file.hasAttr(node, "valign")) text.valign = file.stringAttr(node, "valign");
    return text;
}
