/*
 * Keeps the list of attached renderables that the scene renderer walks, and caches each one's
 * layer position. Attaching adds an object to the shared list and detaching or destruction takes
 * it out, with `m_registered` making repeated calls harmless.
 */
#include "platform/render/Renderable.hpp"

#include "platform/render/SortingLayers.hpp"

#include <algorithm>

namespace {
std::vector<Renderable*>& registry() {
    static std::vector<Renderable*> list;
    return list;
}
unsigned long long g_created = 0;
} // namespace

Renderable::Renderable() : m_creationIndex(++g_created) {}

Renderable::~Renderable() {
    onDetached();
}

void Renderable::onAttached() {
    if (m_registered) return;
    registry().push_back(this);
    m_registered = true;
}

void Renderable::onDetached() {
    if (!m_registered) return;
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    m_registered = false;
    m_visible = false;
}

const std::vector<Renderable*>& Renderable::all() {
    return registry();
}

void Renderable::setSortingLayerName(std::string name) {
    m_layerName = std::move(name);
    // Layer generations start at 1, so 0 matches none and forces a fresh lookup of the new name.
    m_layerGeneration = 0;
}

int Renderable::sortingLayerIndex() const {
    if (m_layerGeneration != SortingLayers::generation()) {
        m_layerIndex = SortingLayers::index(m_layerName);
        m_layerGeneration = SortingLayers::generation();
    }
    return m_layerIndex;
}
