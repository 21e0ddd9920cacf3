/*
 * Loads an object template, at most once per map load. A path already in the shared context is
 * answered from there; otherwise the file is opened, its tile sets are read, and then its object
 * is read against them.
 */
#include "platform/tmx/TmxTemplate.hpp"

#include "platform/tmx/TmxObjectReader.hpp"
#include "platform/tmx/TmxTilesetReader.hpp"

std::shared_ptr<const TmxTemplate> TmxTemplate::load(const std::filesystem::path& path,
                                                     const TmxXmlFile& from, pugi::xml_node at,
                                                     TmxReadContext& context) {
    auto cached = context.templates.find(path.string());
    if (cached != context.templates.end()) return cached->second;

    TmxReadContext::Reading reading(context, path.string());
    if (!reading.fresh()) from.fail(at, "template '" + path.string() + "' refers back to itself");
    TmxXmlFile file = TmxXmlFile::open(path, from, at, "template", "template");
    pugi::xml_node root = file.root();
    auto result = std::make_shared<TmxTemplate>();
    // The tile sets come before the object, which is read with the template's own numbering.
    result->tilesets = TmxTilesetReader::readAll(file, root, context);
    pugi::xml_node object = root.child("object");
    if (!object) file.fail(root, "template has no <object>");
    if (object.attribute("template")) file.fail(object, "a template cannot be based on another template");
    TmxObjectReader::read(file, object, &result->tilesets, context, result->object);
    // Stored only once complete: a throw above leaves no half-read template for later lookups.
    context.templates.emplace(path.string(), result);
    return result;
}
