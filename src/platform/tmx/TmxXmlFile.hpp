#pragma once

#include "platform/tmx/TmxColor.hpp"

#include <pugixml.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// One parsed XML file of a map (map, tile set or template) with checked attribute reads that fail
/// with the file and the line. A file in Tiled's JSON form is read as the XML Tiled writes for it
/// (see `TiledJson`); its messages name the file without a line. Private to the TMX reader: only its
/// .cpp files include this header.
class TmxXmlFile {
public:
    /// Parses `text`, whose document element must be `rootName`; `path` names the file in messages and
    /// resolves relative paths. Throws TmxError.
    static TmxXmlFile parse(std::string text, std::filesystem::path path, const char* rootName);
    /// Reads and parses a file named by `from` at `at`, as `what` ("tile set", "template") whose
    /// document element is `rootName`. A file that cannot be read, or holds another document, fails
    /// there, naming both files; a broken document of the right kind fails in its own file.
    static TmxXmlFile open(const std::filesystem::path& path, const TmxXmlFile& from, pugi::xml_node at,
                           std::string_view what, const char* rootName);

    TmxXmlFile(TmxXmlFile&&) = default;
    TmxXmlFile(const TmxXmlFile&) = delete;

    /// The document element, of the name checked when the file was read.
    pugi::xml_node root() const { return m_document.document_element(); }
    const std::string& name() const { return m_name; }
    /// A path written in this file, resolved against its folder.
    std::filesystem::path resolve(std::string_view relative) const;
    /// The gids a JSON file gave as a list for this `<data>` or `<chunk>`; nullptr for any other.
    const std::vector<std::uint32_t>* jsonCells(pugi::xml_node node) const;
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
    /// Parses `text` without failing: `m_parsed` tells how it went.
    TmxXmlFile(std::string text, std::filesystem::path path);
    /// Fails unless the document parsed and its element is `rootName`.
    void check(const char* rootName) const;
    /// Why the document is not one whose element is `rootName` at all; "" when it is.
    std::string otherDocument(const char* rootName) const;
    int lineAt(std::ptrdiff_t offset) const;

    /// The document as read, kept to count lines when a message needs one.
    std::string m_text;
    std::filesystem::path m_path;
    std::string m_name;
    pugi::xml_document m_document;
    pugi::xml_parse_result m_parsed;
    /// Set for a JSON file: "" when it converted, else why not.
    std::optional<std::string> m_jsonProblem;
    std::vector<std::vector<std::uint32_t>> m_jsonCells;
};
