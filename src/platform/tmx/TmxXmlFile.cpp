#include "platform/tmx/TmxXmlFile.hpp"

#include "platform/core/NumberText.hpp"
#include "platform/core/RegularFile.hpp"
#include "platform/tmx/TiledJson.hpp"
#include "platform/tmx/TmxError.hpp"

#include <algorithm>
#include <charconv>
#include <optional>
#include <type_traits>

namespace {

std::string_view trimmed(std::string_view text) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && space(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && space(text.back()))
        text.remove_suffix(1);
    return text;
}

template <class T> bool parseNumber(std::string_view text, T& value) {
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    const char* last = text.data() + text.size();
    std::from_chars_result read;
    if constexpr (std::is_floating_point_v<T>)
        read = NumberText::readFloat(text.data(), last, value);
    else
        read = std::from_chars(text.data(), last, value);
    auto [end, error] = read;
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// Most numbers in maps are short runs of digits alone. Read here without measuring and trimming the
/// text; nullopt for anything else (signs, fractions, spaces, more than nine digits), which the general
/// reading takes.
std::optional<std::uint32_t> plainDigits(const char* text) {
    std::uint32_t value = 0;
    int digits = 0;
    for (; *text >= '0' && *text <= '9'; ++text, ++digits) {
        // Nine digits reach at most 999999999, which fits a signed 32-bit int too, so the casts in
        // parseAttribute cannot overflow.
        if (digits == 9) return std::nullopt;
        value = value * 10 + static_cast<std::uint32_t>(*text - '0');
    }
    if (digits == 0 || *text != '\0') return std::nullopt;
    return value;
}

/// A number of any form: plain digits read as above (an exact conversion to the nearest float, as the
/// general reading would give), the rest by the general reading.
template <class T> bool parseAttribute(const char* text, T& value) {
    if (std::optional<std::uint32_t> digits = plainDigits(text)) {
        value = static_cast<T>(*digits);
        return true;
    }
    return parseNumber(text, value);
}

} // namespace

TmxXmlFile::TmxXmlFile(std::string text, std::filesystem::path path)
    : m_text(std::move(text)), m_path(std::move(path)), m_name(m_path.string()) {
    if (TiledJson::looksLike(m_text))
        m_jsonProblem = TiledJson::toXml(m_text, m_document, m_jsonCells);
    else
        m_parsed = m_document.load_buffer(m_text.data(), m_text.size());
}

TmxXmlFile TmxXmlFile::parse(std::string text, std::filesystem::path path, const char* rootName) {
    TmxXmlFile file(std::move(text), std::move(path));
    file.check(rootName);
    return file;
}

TmxXmlFile TmxXmlFile::open(const std::filesystem::path& path, const TmxXmlFile& from, pugi::xml_node at,
                            std::string_view what, const char* rootName) {
    RegularFile read = RegularFile::read(path);
    if (!read) from.fail(at, std::string(what) + " file '" + path.string() + "' " + read.reason());
    TmxXmlFile file(read.takeText(), path);
    // A file of the wrong kind is reported at the element that names it, in the referring file. If
    // the root is right but the XML breaks further down, pugixml keeps the part already parsed, so
    // this test passes and check reports the line inside the opened file.
    if (std::string problem = file.otherDocument(rootName); !problem.empty())
        from.fail(at, std::string(what) + " '" + path.string() + "' is not a " + std::string(what) + ": " +
                          problem);
    file.check(rootName);
    return file;
}

void TmxXmlFile::check(const char* rootName) const {
    if (m_jsonProblem && !m_jsonProblem->empty()) throw TmxError(m_name, 0, *m_jsonProblem);
    if (!m_jsonProblem && !m_parsed)
        throw TmxError(m_name, lineAt(m_parsed.offset),
                       std::string("malformed XML: ") + m_parsed.description());
    pugi::xml_node element = root();
    if (std::string_view(element.name()) != rootName)
        fail(element, std::string("expected a <") + rootName + "> document, found <" + element.name() + ">");
}

std::string TmxXmlFile::otherDocument(const char* rootName) const {
    std::string_view found = root().name();
    if (found == rootName) return "";
    if (!found.empty()) return "its document is <" + std::string(found) + ">";
    // A JSON file that did not convert tells why in its own name.
    if (m_jsonProblem) return "";
    return std::string("it is not XML (") + m_parsed.description() + ")";
}

// Normalising makes different spellings of one file equal, which the caches keyed by path need:
// from maps/town.tmx, "../tiles/a.tsx" becomes tiles/a.tsx. It works on the text alone and does
// not look at the disk. An absolute path is returned as written.
std::filesystem::path TmxXmlFile::resolve(std::string_view relative) const {
    std::filesystem::path p(relative);
    return p.is_absolute() ? p : (m_path.parent_path() / p).lexically_normal();
}

int TmxXmlFile::lineAt(std::ptrdiff_t offset) const {
    if (offset < 0 || m_jsonProblem) return 0;
    auto end = m_text.begin() + std::min(static_cast<std::size_t>(offset), m_text.size());
    return 1 + static_cast<int>(std::count(m_text.begin(), end, '\n'));
}

const std::vector<std::uint32_t>* TmxXmlFile::jsonCells(pugi::xml_node node) const {
    pugi::xml_attribute index = node.attribute("jsoncells");
    if (!m_jsonProblem || !index) return nullptr;
    const std::size_t at = index.as_ullong(m_jsonCells.size());
    return at < m_jsonCells.size() ? &m_jsonCells[at] : nullptr;
}

int TmxXmlFile::line(pugi::xml_node node) const {
    return lineAt(node.offset_debug());
}

void TmxXmlFile::fail(pugi::xml_node node, const std::string& what) const {
    throw TmxError(m_name, line(node), what);
}

namespace {

std::string badAttribute(pugi::xml_node node, pugi::xml_attribute attribute, const char* kind) {
    return std::string("attribute ") + attribute.name() + "=\"" + attribute.value() + "\" of <" +
           node.name() + "> is not " + kind;
}

} // namespace

int TmxXmlFile::toInt(pugi::xml_node node, pugi::xml_attribute attribute) const {
    int value = 0;
    if (!parseAttribute(attribute.value(), value))
        fail(node, badAttribute(node, attribute, "a whole number"));
    return value;
}

float TmxXmlFile::toFloat(pugi::xml_node node, pugi::xml_attribute attribute) const {
    float value = 0;
    if (!parseAttribute(attribute.value(), value)) fail(node, badAttribute(node, attribute, "a number"));
    return value;
}

// Unsigned, because flip bits occupy the top of a gid: 2147483649 would not fit toInt. A minus
// sign is refused.
std::uint32_t TmxXmlFile::toGid(pugi::xml_node node, pugi::xml_attribute attribute) const {
    std::uint32_t value = 0;
    if (!parseAttribute(attribute.value(), value)) fail(node, badAttribute(node, attribute, "a tile id"));
    return value;
}

bool TmxXmlFile::toBool(pugi::xml_node node, pugi::xml_attribute attribute) const {
    std::string_view value = trimmed(attribute.value());
    if (value == "1" || value == "true") return true;
    if (value == "0" || value == "false") return false;
    // fail always throws, so control never runs off the end without a value; toColor relies on the
    // same before it reads its optional.
    fail(node, badAttribute(node, attribute, "0 or 1"));
}

TmxColor TmxXmlFile::toColor(pugi::xml_node node, pugi::xml_attribute attribute) const {
    std::optional<TmxColor> color = TmxColor::parse(trimmed(attribute.value()));
    if (!color) fail(node, badAttribute(node, attribute, "a colour"));
    return *color;
}

// The fallback covers only a missing attribute, here and in the readers below; one that is present
// but malformed, even empty, throws.
int TmxXmlFile::intAttr(pugi::xml_node node, const char* name, int fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? toInt(node, attribute) : fallback;
}

float TmxXmlFile::floatAttr(pugi::xml_node node, const char* name, float fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? toFloat(node, attribute) : fallback;
}

std::uint32_t TmxXmlFile::gidAttr(pugi::xml_node node, const char* name) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? toGid(node, attribute) : 0;
}

bool TmxXmlFile::boolAttr(pugi::xml_node node, const char* name, bool fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? toBool(node, attribute) : fallback;
}

TmxColor TmxXmlFile::colorAttr(pugi::xml_node node, const char* name, TmxColor fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    return attribute ? toColor(node, attribute) : fallback;
}
