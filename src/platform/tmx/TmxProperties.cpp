/*
 * Stores custom properties in a vector, in the order they were first added, and searches it
 * linearly. Lookup falls back to ignoring case, but adding and inheriting compare names exactly,
 * so "Speed" and "speed" can exist side by side.
 */
#include "platform/tmx/TmxProperties.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace {

// Texts of different length compare unequal. The casts matter because tolower is undefined for
// negative char values.
bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

const TmxProperty* TmxProperties::find(std::string_view name) const {
    // An exact match wins over an earlier one that differs in case: with "Speed" and "speed"
    // stored, "speed" finds the second and "SPEED" the first.
    for (const TmxProperty& p : m_items)
        if (p.name == name) return &p;
    for (const TmxProperty& p : m_items)
        if (equalIgnoringCase(p.name, name)) return &p;
    return nullptr;
}

std::string TmxProperties::string(std::string_view name) const {
    const TmxProperty* p = find(name);
    return p ? p->value : std::string();
}

void TmxProperties::set(TmxProperty&& property) {
    for (TmxProperty& p : m_items) {
        if (p.name == property.name) {
            // The replacement keeps the old position in the order.
            p = std::move(property);
            return;
        }
    }
    m_items.push_back(std::move(property));
}

// Values already present win, so a set's own properties must be added before it inherits.
void TmxProperties::inherit(const TmxProperties& other) {
    for (const TmxProperty& p : other.m_items) {
        auto same = [&p](const TmxProperty& own) { return own.name == p.name; };
        if (std::none_of(m_items.begin(), m_items.end(), same)) m_items.push_back(p);
    }
}

std::vector<TmxProperty>::const_iterator TmxProperties::begin() const {
    return m_items.begin();
}

std::vector<TmxProperty>::const_iterator TmxProperties::end() const {
    return m_items.end();
}

// On an unknown name `type` is left untouched.
bool parseTmxPropertyType(std::string_view name, TmxPropertyType& type) {
    static constexpr std::array<std::pair<std::string_view, TmxPropertyType>, 9> NAMES{{
        {"", TmxPropertyType::String},
        {"string", TmxPropertyType::String},
        {"int", TmxPropertyType::Int},
        {"float", TmxPropertyType::Float},
        {"bool", TmxPropertyType::Bool},
        {"color", TmxPropertyType::Color},
        {"file", TmxPropertyType::File},
        {"object", TmxPropertyType::Object},
        {"class", TmxPropertyType::Class},
    }};
    for (const auto& [text, value] : NAMES) {
        if (text == name) {
            type = value;
            return true;
        }
    }
    return false;
}
