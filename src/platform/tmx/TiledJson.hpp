#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

/// Tiled's JSON form of a map, tile set or template (.tmj, .tsj, .tj, .json), turned into the document
/// Tiled writes for the same file as XML, so that one reader, with all its checks, reads both forms.
/// Private to the TMX reader.
class TiledJson {
public:
    /// True when the text is a JSON document rather than XML: its first character is '{'.
    static bool looksLike(std::string_view text);
    /// Fills `document` with the XML form of the JSON `text`; returns "" or why the text is not a Tiled
    /// JSON document (malformed JSON, a value of the wrong kind). Layer data given as a list of gids
    /// is put in `cells` instead of being written out as CSV: its `<data>` or `<chunk>` says
    /// encoding="csv" and names its list by index in the attribute "jsoncells".
    static std::string toXml(std::string_view text, pugi::xml_document& document,
                             std::vector<std::vector<std::uint32_t>>& cells);
};
