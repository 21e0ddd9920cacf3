#pragma once

#include "platform/core/Math.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GameObject;

/// Object templates: named factories that build an object tree with its components and tuning.
class Templates {
public:
    /// Fills a freshly created root object (named after the template): components, children, values.
    using Factory = std::function<void(GameObject& root)>;

    /// Registers (or replaces) a template.
    static void define(std::string name, Factory factory);
    static bool has(std::string_view name);
    /// Every registered name, sorted.
    static std::vector<std::string> names();
    /// Builds the template's tree at a world position (under `parent` when given). Awake-time setup of
    /// every new behaviour runs once the whole tree exists. Unknown names are logged; nullptr is returned.
    static GameObject* instantiate(std::string_view name, Vec3 position, GameObject* parent = nullptr);
    /// Same for a factory that is not registered.
    static GameObject& instantiate(const Factory& factory, std::string name, Vec3 position,
                                   GameObject* parent = nullptr);
    /// Forgets every template (tests).
    static void clear();
};
