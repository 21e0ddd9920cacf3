/*
 * Builds the renderers, colliders and child objects from which the templates assemble their game
 * objects. The functions that add a child create it under its parent, place it in the parent's
 * space and hand it to addSprite or addBox, so children and roots get their components the same
 * way. A sprite loop only changes which sprite shows, so its object needs a renderer as well.
 */
#include "templates/TemplateParts.hpp"

#include "platform/render/Animator.hpp"
#include "platform/physics/BoxCollider2D.hpp"
#include "platform/core/GameObject.hpp"
#include "platform/render/SpriteAtlas.hpp"
#include "platform/render/SpriteRenderer.hpp"
#include "templates/GameLayers.hpp"

std::vector<const Sprite*> spriteFrames(std::string_view prefix, int count) {
    std::vector<const Sprite*> frames;
    // Numbering starts at 0: "hero_shot" with 4 frames looks up hero_shot_0 to hero_shot_3. A
    // count of zero gives an empty list.
    for (int i = 0; i < count; ++i)
        frames.push_back(SpriteAtlas::find(std::string(prefix) + "_" + std::to_string(i)));
    return frames;
}

SpriteRenderer& addSprite(GameObject& object, std::string_view sprite, std::string sortingLayer,
                          int sortingOrder) {
    auto& renderer = object.addComponent<SpriteRenderer>(SpriteAtlas::find(sprite));
    renderer.setSortingLayerName(std::move(sortingLayer));
    renderer.setSortingOrder(sortingOrder);
    return renderer;
}

GameObject& addSpriteChild(GameObject& parent, std::string name, Vec3 localPosition, std::string_view sprite,
                           std::string sortingLayer, int sortingOrder) {
    GameObject& child = GameObject::create(std::move(name), &parent);
    child.transform().setLocalPosition(localPosition);
    addSprite(child, sprite, std::move(sortingLayer), sortingOrder);
    return child;
}

void addSpriteLoop(GameObject& object, std::vector<const Sprite*> frames, float secondsPerFrame) {
    std::vector<Keyframe<const Sprite*>> keys;
    for (std::size_t i = 0; i < frames.size(); ++i)
        keys.push_back({static_cast<float>(i) * secondsPerFrame, frames[i]});
    auto& animator = object.addComponent<Animator>();
    // The clip ends one frame time after the last key, so the last picture shows as long as the
    // others: 4 frames of 0.05 s have keys at 0, 0.05, 0.1 and 0.15 in a clip of 0.2 s.
    animator.addState(
        "Loop", AnimationClip(static_cast<float>(frames.size()) * secondsPerFrame, true).sprite("", keys));
}

BoxCollider2D& addBox(GameObject& object, Vec2 size, Vec2 offset, bool trigger) {
    auto& box = object.addComponent<BoxCollider2D>(size, offset);
    box.setIsTrigger(trigger);
    return box;
}

GameObject& addSolidChild(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size) {
    GameObject& child = GameObject::create(std::move(name), &parent);
    child.transform().setLocalPosition(localPosition);
    child.setTag("Physics");
    child.setLayer(GameLayer::Ground);
    addBox(child, size);
    return child;
}

GameObject& addTriggerChild(GameObject& parent, std::string name, Vec3 localPosition, Vec2 size) {
    GameObject& child = GameObject::create(std::move(name), &parent);
    child.transform().setLocalPosition(localPosition);
    // The layer is copied once, so the parent must have its own layer before its triggers are
    // added.
    child.setLayer(parent.layer());
    addBox(child, size, {}, true);
    return child;
}
