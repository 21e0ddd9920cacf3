#include "platform/tmx/TmxObjectReader.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/tmx/TmxPropertyReader.hpp"
#include "platform/tmx/TmxTemplate.hpp"

#include <string_view>

/// The attributes of an `<object>` that the reader knows, found in one pass over them: objects are
/// many, and most attributes are usually absent.
struct TmxObjectReader::Attributes {
    // Handles into the XML document, which must outlive them; one whose attribute is absent tests
    // false. `base` holds the `template` attribute.
    pugi::xml_attribute base, id, name, className, x, y, width, height, rotation, visible, gid;

    explicit Attributes(pugi::xml_node node) {
        pugi::xml_attribute type;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute())
            if (pugi::xml_attribute* slot = slotOf(a.name(), type)) *slot = a;
        // `class` wins over `type` whichever is written first, which is why the choice waits until
        // the loop has seen every attribute.
        if (!className) className = type;
    }

private:
    /// Where an attribute of this name goes; nullptr for the ones the reader skips.
    pugi::xml_attribute* slotOf(std::string_view attribute, pugi::xml_attribute& type) {
        if (attribute == "x") return &x;
        if (attribute == "y") return &y;
        if (attribute == "width") return &width;
        if (attribute == "height") return &height;
        if (attribute == "id") return &id;
        if (attribute == "name") return &name;
        if (attribute == "gid") return &gid;
        if (attribute == "class") return &className;
        if (attribute == "type") return &type;
        if (attribute == "rotation") return &rotation;
        if (attribute == "visible") return &visible;
        if (attribute == "template") return &base;
        return nullptr;
    }
};

void TmxObjectReader::read(const TmxXmlFile& file, pugi::xml_node node,
                           const std::vector<TmxTilesetRef>* tilesets, TmxReadContext& context,
                           TmxObject& object) {
    Attributes attributes(node);
    if (attributes.base) {
        std::filesystem::path path = file.resolve(attributes.base.value());
        // Replaces the whole object, so it has to come before anything is read from this element,
        // and `templatePath` has to be set after it.
        object = TmxTemplate::load(path, file, node, context)->object;
        object.templatePath = path.string();
    }
    readAttributes(file, node, attributes, tilesets, object);
    TmxProperties own = readChildren(file, node, object);
    // The element's own properties take precedence: own speed = 2 over a template's speed = 1 and
    // health = 5 ends as speed = 2 and health = 5.
    if (!object.properties.empty()) own.inherit(object.properties);
    object.properties = std::move(own);
}

void TmxObjectReader::readAttributes(const TmxXmlFile& file, pugi::xml_node node,
                                     const Attributes& attributes, const std::vector<TmxTilesetRef>* tilesets,
                                     TmxObject& object) {
    // An absent attribute leaves `value` alone, which is how a template's size or position
    // survives.
    auto number = [&](pugi::xml_attribute attribute, float& value) {
        if (attribute) value = file.toFloat(node, attribute);
    };
    if (attributes.id) object.id = file.toInt(node, attributes.id);
    if (attributes.name) object.name = attributes.name.value();
    if (attributes.className) object.className = attributes.className.value();
    number(attributes.x, object.x);
    number(attributes.y, object.y);
    number(attributes.width, object.width);
    number(attributes.height, object.height);
    number(attributes.rotation, object.rotation);
    if (attributes.visible) object.visible = file.toBool(node, attributes.visible);
    // Without tile sets a gid is not read at all, and the object keeps the tile it may have from
    // its template. This step comes after the size, because `resolveTile` fills in a missing width
    // or height, and after the id, which its error message names.
    if (attributes.gid && tilesets) {
        object.gid = file.toGid(node, attributes.gid);
        resolveTile(file, node, *tilesets, object);
    }
}

void TmxObjectReader::resolveTile(const TmxXmlFile& file, pugi::xml_node node,
                                  const std::vector<TmxTilesetRef>& tilesets, TmxObject& object) {
    object.tile = findTile(tilesets, object.gid);
    // The lines below use the tile set, so they rely on `fail` not returning. The message shows
    // the gid without its flip bits.
    if (!object.tile)
        file.fail(node, "object " + std::to_string(object.id) + ": gid " +
                            std::to_string(TmxFlips::clear(object.gid)) + " " +
                            missingTile(tilesets, object.gid));
    object.shape = TmxShape::Tile;
    Rect source = object.tile.tileset->sourceRect(object.tile.id);
    // A size of 0 counts as not given and is taken from the tile's picture, each side by itself: a
    // 16 x 32 picture with only a width of 32 given becomes 32 x 32.
    if (object.width == 0) object.width = source.width;
    if (object.height == 0) object.height = source.height;
}

// Returns the element's own properties instead of storing them, because `object.properties` still
// holds the template's, which `read` needs for the merge. If several shape elements are present,
// the last one decides; if there is none, the shape set earlier stays.
TmxProperties TmxObjectReader::readChildren(const TmxXmlFile& file, pugi::xml_node node, TmxObject& object) {
    TmxProperties properties;
    // A flag is needed because a first list may be empty, and it still has to keep a second one
    // from being read.
    bool propertiesRead = false;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        std::string_view name = child.name();
        if (name == "properties" && !propertiesRead) {
            properties = TmxPropertyReader::readList(file, child);
            propertiesRead = true;
        } else if (name == "ellipse") {
            object.shape = TmxShape::Ellipse;
        } else if (name == "point") {
            object.shape = TmxShape::Point;
        } else if (name == "polygon" || name == "polyline") {
            object.shape = name == "polygon" ? TmxShape::Polygon : TmxShape::Polyline;
            object.points = readPoints(file, child);
        } else if (name == "text") {
            object.shape = TmxShape::Text;
            object.text = readText(file, child);
        }
    }
    return properties;
}

std::vector<Vec2> TmxObjectReader::readPoints(const TmxXmlFile& file, pugi::xml_node node) {
    std::vector<Vec2> points;
    std::string_view text = node.attribute("points").value();
    const char* p = text.data();
    const char* end = p + text.size();
    auto number = [&](float& value) {
        while (p < end && *p == ' ')
            ++p;
        auto [next, error] = NumberText::readFloat(p, end, value);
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

// Starts from the defaults of `TmxText`, not from the object's present text. A text element
// therefore replaces the template's text as a whole, and attributes it omits go back to those
// defaults.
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
