#pragma once

#include "platform/core/Component.hpp"
#include "platform/core/ContactKind.hpp"
#include "platform/core/Math.hpp"
#include "platform/core/Message.hpp"
#include "platform/core/Transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class Scene;

/// An object of a scene: a name, one tag, a physics layer, an active flag, a transform and components.
/// Objects are created with `GameObject::create` or from templates (`Templates::instantiate`), are owned
/// by their scene and are removed with `destroy` (end of frame) or `destroyImmediate` (at once); both
/// take the children along.
class GameObject {
public:
    /// Creates an empty active object in the running scene, under `parent` when one is given
    /// (its local position is then zero).
    static GameObject& create(std::string name, GameObject* parent = nullptr);

    /// First active object with this name in the running scene or among the persistent objects.
    static GameObject* find(std::string_view name);
    /// First active object carrying this tag.
    static GameObject* findWithTag(std::string_view tag);
    /// Every active object carrying this tag, in creation order.
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    /// The one tag of the object; contact handlers compare it exactly.
    const std::string& tag() const { return m_tag; }
    void setTag(std::string tag) { m_tag = std::move(tag); }
    bool compareTag(std::string_view tag) const { return m_tag == tag; }

    /// Physics layer index (0..31), named through `Layers`; the layer matrix decides who meets whom.
    int layer() const { return m_layer; }
    void setLayer(int layer);

    /// The object's own active flag.
    bool activeSelf() const { return m_activeSelf; }
    /// True when the object and every parent are active; only such objects update, collide and draw.
    bool activeInHierarchy() const { return m_activeInHierarchy; }
    /// Activates or deactivates the object (and with it its children); enable and disable hooks run
    /// at once. Deactivation sends no trigger-leave reports.
    void setActive(bool active);

    Transform& transform() { return m_transform; }
    const Transform& transform() const { return m_transform; }
    /// The parent object, or nullptr for a root.
    GameObject* parent() const;
    Scene& scene() const { return *m_scene; }

    /// True once `destroy` has been called on the object or a parent; it still exists until the frame ends.
    bool isDestroyed() const { return m_destroyed; }

    /// Adds a component built from `args`. For behaviours, awake-time setup runs at once (or, inside
    /// a template factory, once the whole tree is built).
    template <class T, class... Args> T& addComponent(Args&&... args);
    /// First component of type T on this object, or nullptr.
    template <class T> T* getComponent() const;
    /// Every component of type T on this object.
    template <class T> std::vector<T*> getComponents() const;
    /// First component of type T on this object or its descendants (depth first); inactive children
    /// are skipped unless `includeInactive`.
    template <class T> T* getComponentInChildren(bool includeInactive = false) const;
    /// Every component of type T on this object and its descendants, depth first.
    template <class T> std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
    /// First component of type T on this object or the nearest parent having one.
    template <class T> T* getComponentInParent() const;
    /// Every component attached, in the order added.
    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }
    /// The contact reports some behaviour of this object may handle (see `Behaviour::handledContacts`).
    ContactKinds handledContacts() const {
        return m_handledContactsKnown ? m_handledContacts : gatherHandledContacts();
    }

    /// Calls the named operation on every behaviour of this object that has one, with the argument.
    /// Returns true when at least one behaviour had the operation.
    bool sendMessage(std::string_view name, const MessageArg& arg = {});

private:
    friend class Scene;
    friend class Transform;
    friend class Behaviour;
    GameObject(Scene& scene, std::string name);
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void onParentChanged();
    void forgetHandledContacts() { m_handledContactsKnown = false; }
    ContactKinds gatherHandledContacts() const;
    template <class T> void collectInChildren(std::vector<T*>& out, bool includeInactive) const;

    std::string m_name;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = true;
    bool m_destroyed = false;
    Scene* m_scene;
    Transform m_transform;
    std::vector<std::unique_ptr<Component>> m_components;
    mutable ContactKinds m_handledContacts = 0;
    mutable bool m_handledContactsKnown = false;
};

/// Marks an object and its children for removal at the end of the current frame. Pending named
/// callbacks, routines and tweens of the object are dropped then; no contact-leave reports are sent.
void destroy(GameObject* object);
/// Removes a single component at the end of the frame.
void destroy(Component* component);
/// Removes the object and its children at once. Do not call it on the object whose hook is running.
void destroyImmediate(GameObject* object);
/// Keeps a root object (and its children) alive across scene loads.
void dontDestroyOnLoad(GameObject* object);

template <class T, class... Args> T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    attach(std::move(component));
    return ref;
}

template <class T> T* GameObject::getComponent() const {
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponents() const {
    std::vector<T*> out;
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T> void GameObject::collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return;
    for (auto& c : m_components)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (Transform* child : m_transform.children())
        child->gameObject().collectInChildren(out, includeInactive);
}

template <class T> T* GameObject::getComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !m_activeInHierarchy) return nullptr;
    if (T* own = getComponent<T>()) return own;
    for (Transform* child : m_transform.children())
        if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
}

template <class T> std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    collectInChildren(out, includeInactive);
    return out;
}

template <class T> T* GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent())
        if (T* found = o->getComponent<T>()) return found;
    return nullptr;
}
