/*
 * Stores factories by name in one process-wide map and builds object trees from them. The overload
 * taking only a name looks up a factory and hands it to the other, which creates the root, fills
 * it and places it. Redefining a name affects later instances only.
 */
#include "platform/core/Templates.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/Scene.hpp"

#include <map>

namespace {
std::map<std::string, Templates::Factory, std::less<>>& registry() {
    // Created on first use, so it is ready even for definitions made during static initialisation;
    // `std::less<>` permits lookup by `string_view` without building a string.
    static std::map<std::string, Templates::Factory, std::less<>> templates;
    return templates;
}
} // namespace

void Templates::define(std::string name, Factory factory) {
    registry()[std::move(name)] = std::move(factory);
}

bool Templates::has(std::string_view name) {
    return registry().find(name) != registry().end();
}

std::vector<std::string> Templates::names() {
    std::vector<std::string> all;
    for (const auto& entry : registry())
        all.push_back(entry.first);
    return all;
}

void Templates::clear() {
    registry().clear();
}

GameObject* Templates::instantiate(std::string_view name, Vec3 position, GameObject* parent) {
    auto it = registry().find(name);
    if (it == registry().end()) {
        Log::debug("No object template named '" + std::string(name) + "'");
        return nullptr;
    }
    // Copy: the factory may define templates while it runs.
    Factory factory = it->second;
    return &instantiate(factory, std::string(name), position, parent);
}

GameObject& Templates::instantiate(const Factory& factory, std::string name, Vec3 position,
                                   GameObject* parent) {
    GameObject& root = GameObject::create(std::move(name), parent);
    Scene& scene = root.scene();
    scene.beginConstruction();
    factory(root);
    // Placed after the factory, so it overrides a root position set there, and before
    // `endConstruction`, so awake-time setup sees the final position.
    root.transform().setPosition(position);
    scene.endConstruction();
    return root;
}
