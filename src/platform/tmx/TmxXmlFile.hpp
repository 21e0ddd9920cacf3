#pragma once

#include "platform/tmx/TmxColor.hpp"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The whole content of a file, or nothing when it cannot be read (missing, a folder, unreadable).
std::optional<std::string> readTmxFile(const std::filesystem::path& path);

/// One parsed XML file of a map (map, tile set or template) with checked attribute reads that fail
/// with the file and the line. Private to the TMX reader: only its .cpp files include this header.
class TmxXmlFile {
public:
    /// Parses `text`; `path` names the file in messages and resolves relative paths. Throws TmxError.
    TmxXmlFile(std::string text, std::filesystem::path path);
    /// Reads and parses a file named by `from` at `line`; a missing file fails there, as `what`
    /// ("tile set", "template").
    static TmxXmlFile open(const std::filesystem::path& path, const TmxXmlFile& from, pugi::xml_node at,
                           std::string_view what);

    TmxXmlFile(TmxXmlFile&&) = default;
    TmxXmlFile(const TmxXmlFile&) = delete;

    /// The document element, which must be called `name`.
    pugi::xml_node root(const char* name) const;
    const std::string& name() const { return m_name; }
    /// A path written in this file, resolved against its folder.
    std::filesystem::path resolve(std::string_view relative) const;
    /// 1-based line of an element.
    int line(pugi::xml_node node) const;
    [[noreturn]] void fail(pugi::xml_node node, const std::string& what) const;

    /// Checked conversions of an attribute of `node`: a value that does not parse fails with the
    /// attribute's name and value.
    int toInt(pugi::xml_node node, pugi::xml_attribute attribute) const;
    float toFloat(pugi::xml_node node, pugi::xml_attribute attribute) const;
    std::uint32_t toGid(pugi::xml_node node, pugi::xml_attribute attribute) const;
    bool toBool(pugi::xml_node node, pugi::xml_attribute attribute) const;
    TmxColor toColor(pugi::xml_node node, pugi::xml_attribute attribute) const;

    /// The same conversions by attribute name, with the value used when the attribute is missing.
    int intAttr(pugi::xml_node node, const char* name, int fallback = 0) const;
    float floatAttr(pugi::xml_node node, const char* name, float fallback = 0) const;
    std::uint32_t gidAttr(pugi::xml_node node, const char* name) const;
    bool boolAttr(pugi::xml_node node, const char* name, bool fallback) const;
    TmxColor colorAttr(pugi::xml_node node, const char* name, TmxColor fallback) const;
    bool hasAttr(pugi::xml_node node, const char* name) const { return !node.attribute(name).empty(); }
    std::string stringAttr(pugi::xml_node node, const char* name) const {
        return node.attribute(name).value();
    }

private:
    int lineAt(std::ptrdiff_t offset) const;

    /// The document as read, kept to count lines when a message needs one.
    std::string m_text;
    std::filesystem::path m_path;
    std::string m_name;
    pugi::xml_document m_document;
};
