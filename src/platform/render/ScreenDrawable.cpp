/*
 * Keeps a list of the existing screen drawables, joined on construction and left on destruction,
 * and hands out sorted copies.
 */
#include "platform/render/ScreenDrawable.hpp"

#include <algorithm>

namespace {
std::vector<ScreenDrawable*>& registry() {
    static std::vector<ScreenDrawable*> list;
    return list;
}
} // namespace

ScreenDrawable::ScreenDrawable() {
    registry().push_back(this);
}

ScreenDrawable::~ScreenDrawable() {
    auto& list = registry();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

std::vector<ScreenDrawable*> ScreenDrawable::inDrawingOrder() {
    // Sorting a copy leaves the registry in creation order, which the stable sort keeps for equal
    // orders.
    std::vector<ScreenDrawable*> ordered = registry();
    std::stable_sort(ordered.begin(), ordered.end(), [](ScreenDrawable* a, ScreenDrawable* b) {
        return a->screenOrder() < b->screenOrder();
    });
    return ordered;
}
