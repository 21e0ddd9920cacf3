#pragma once

#include <string>
#include <string_view>
#include <vector>

struct TmxProperty;

/// Tiled's value types for custom properties.
enum class TmxPropertyType { String, Int, Float, Bool, Color, File, Object, Class };

/// The custom properties of a map, layer, tile set, tile or object, in document order.
class TmxProperties {
public:
    /// The property of that name, compared without regard to case; nullptr when there is none.
    const TmxProperty* find(std::string_view name) const;
    /// The value of that property as written ("" when missing or a class property).
    std::string string(std::string_view name) const;
    /// Adds a property, replacing one of exactly the same name (how an object overrides its template).
    void set(TmxProperty&& property);
    /// Adds every property of `other` that this set lacks (exact names); used for inherited values.
    void inherit(const TmxProperties& other);
    /// Makes room for `count` properties.
    void reserve(std::size_t count);

    bool empty() const;
    std::size_t size() const;
    std::vector<TmxProperty>::const_iterator begin() const;
    std::vector<TmxProperty>::const_iterator end() const;

private:
    std::vector<TmxProperty> m_items;
};

/// One custom property.
struct TmxProperty {
    std::string name;
    TmxPropertyType type = TmxPropertyType::String;
    /// The custom type name (`propertytype`) of class and enum properties; "" otherwise.
    std::string customType;
    /// The value as written: numbers in decimal, bools "true"/"false", colours "#AARRGGBB", files
    /// relative to the file that holds them, objects as the object id. Empty for class properties.
    std::string value;
    /// The members of a class property (nested classes nest further).
    TmxProperties members;
};

// Defined here, not in the class: std::vector's members are constexpr in C++20 and clang instantiates
// them where they are used, which needs TmxProperty complete.
inline void TmxProperties::reserve(std::size_t count) {
    m_items.reserve(count);
}
inline bool TmxProperties::empty() const {
    return m_items.empty();
}
inline std::size_t TmxProperties::size() const {
    return m_items.size();
}

/// The type named by Tiled's `type` attribute ("" is a string); false when the name is unknown.
bool parseTmxPropertyType(std::string_view name, TmxPropertyType& type);
