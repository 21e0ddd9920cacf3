#include "platform/tmx/TmxXmlFile.hpp"

#include "platform/tmx/TmxError.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>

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
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

TmxXmlFile::TmxXmlFile(std::string text, std::filesystem::path path)
    : m_path(std::move(path)), m_name(m_path.string()) {
    m_lineStarts.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') m_lineStarts.push_back(i + 1);
    pugi::xml_parse_result result = m_document.load_buffer(text.data(), text.size());
    if (!result)
        throw TmxError(m_name, lineAt(result.offset), std::string("malformed XML: ") + result.description());
}

TmxXmlFile TmxXmlFile::open(const std::filesystem::path& path, const TmxXmlFile& from, pugi::xml_node at,
                            std::string_view what) {
    std::ifstream in(path, std::ios::binary);
    if (!in) from.fail(at, std::string(what) + " file '" + path.string() + "' not found");
    std::ostringstream text;
    text << in.rdbuf();
    return TmxXmlFile(text.str(), path);
}

pugi::xml_node TmxXmlFile::root(const char* name) const {
    pugi::xml_node element = m_document.document_element();
    if (std::string_view(element.name()) != name)
        fail(element, std::string("expected a <") + name + "> document, found <" + element.name() + ">");
    return element;
}

std::filesystem::path TmxXmlFile::resolve(std::string_view relative) const {
    std::filesystem::path p(relative);
    return p.is_absolute() ? p : (m_path.parent_path() / p).lexically_normal();
}

int TmxXmlFile::lineAt(std::ptrdiff_t offset) const {
    if (offset < 0) return 0;
    auto it = std::upper_bound(m_lineStarts.begin(), m_lineStarts.end(), static_cast<std::size_t>(offset));
    return static_cast<int>(it - m_lineStarts.begin());
}

int TmxXmlFile::line(pugi::xml_node node) const {
    return lineAt(node.offset_debug());
}

void TmxXmlFile::fail(pugi::xml_node node, const std::string& what) const {
    throw TmxError(m_name, line(node), what);
}

namespace {

std::string badAttribute(pugi::xml_node node, const char* name, const char* kind) {
    return std::string("attribute ") + name + "=\"" + node.attribute(name).value() + "\" of <" + node.name() +
           "> is not " + kind;
}

} // namespace

int TmxXmlFile::intAttr(pugi::xml_node node, const char* name, int fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute.empty()) return fallback;
    int value = 0;
    if (!parseNumber(attribute.value(), value)) fail(node, badAttribute(node, name, "a whole number"));
    return value;
}

float TmxXmlFile::floatAttr(pugi::xml_node node, const char* name, float fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute.empty()) return fallback;
    float value = 0;
    if (!parseNumber(attribute.value(), value)) fail(node, badAttribute(node, name, "a number"));
    return value;
}

std::uint32_t TmxXmlFile::gidAttr(pugi::xml_node node, const char* name) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute.empty()) return 0;
    std::uint32_t value = 0;
    if (!parseNumber(attribute.value(), value)) fail(node, badAttribute(node, name, "a tile id"));
    return value;
}

bool TmxXmlFile::boolAttr(pugi::xml_node node, const char* name, bool fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute.empty()) return fallback;
    std::string_view value = trimmed(attribute.value());
    if (value == "1" || value == "true") return true;
    if (value == "0" || value == "false") return false;
    fail(node, badAttribute(node, name, "0 or 1"));
}

TmxColor TmxXmlFile::colorAttr(pugi::xml_node node, const char* name, TmxColor fallback) const {
    pugi::xml_attribute attribute = node.attribute(name);
    if (attribute.empty()) return fallback;
    std::optional<TmxColor> color = TmxColor::parse(trimmed(attribute.value()));
    if (!color) fail(node, badAttribute(node, name, "a colour"));
    return *color;
}
