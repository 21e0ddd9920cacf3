#include "platform/tmx/TmxObjectReader.hpp"

#include "platform/tmx/TmxPropertyReader.hpp"
#include "platform/tmx/TmxTemplate.hpp"

#include <charconv>
#include <string_view>

void TmxObjectReader::read(const TmxXmlFile& file, pugi::xml_node node,
                           const std::vector<TmxTilesetRef>* tilesets, TmxReadContext& context,
                           TmxObject& object) {
    if (pugi::xml_attribute base = node.attribute("template")) {
        std::filesystem::path path = file.resolve(base.value());
        object = TmxTemplate::load(path, file, node, context)->object;
        object.templatePath = path.string();
    }
    readAttributes(file, node, tilesets, object);
    readShape(file, node, object);
    TmxProperties own = TmxPropertyReader::read(file, node);
    own.inherit(object.properties);
    object.properties = std::move(own);
}

void TmxObjectReader::readAttributes(const TmxXmlFile& file, pugi::xml_node node,
                                     const std::vector<TmxTilesetRef>* tilesets, TmxObject& object) {
    // One pass over what is there: objects are many, and most attributes are usually absent.
    bool hasClass = false, hasGid = false;
    for (pugi::xml_attribute attribute : node.attributes()) {
        std::string_view name = attribute.name();
        if (name == "x")
            object.x = file.toFloat(node, attribute);
        else if (name == "y")
            object.y = file.toFloat(node, attribute);
        else if (name == "width")
            object.width = file.toFloat(node, attribute);
        else if (name == "height")
            object.height = file.toFloat(node, attribute);
        else if (name == "id")
            object.id = file.toInt(node, attribute);
        else if (name == "name")
            object.name = attribute.value();
        else if (name == "rotation")
            object.rotation = file.toFloat(node, attribute);
        else if (name == "visible")
            object.visible = file.toBool(node, attribute);
        else if (name == "gid" && tilesets) {
            object.gid = file.toGid(node, attribute);
            hasGid = true;
        } else if (name == "class" || (name == "type" && !hasClass)) {
            object.className = attribute.value();
            hasClass = name == "class";
        }
    }
    if (hasGid) resolveTile(file, node, *tilesets, object);
}

void TmxObjectReader::resolveTile(const TmxXmlFile& file, pugi::xml_node node,
                                  const std::vector<TmxTilesetRef>& tilesets, TmxObject& object) {
    object.tile = findTile(tilesets, object.gid);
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
