#include "platform/core/GameObject.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/Scene.hpp"

GameObject::GameObject(Scene& scene, std::string name)
    : m_name(std::move(name)), m_scene(&scene), m_transform(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name, GameObject* parent) {
    Scene& scene = parent ? parent->scene() : Engine::instance().scenes().activeScene();
    return scene.createObject(std::move(name), parent);
}

GameObject* GameObject::find(std::string_view name) {
    auto& scenes = Engine::instance().scenes();
    if (GameObject* found = scenes.activeScene().find(name)) return found;
    return scenes.persistentScene().find(name);
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    auto& scenes = Engine::instance().scenes();
    scenes.activeScene().findWithTag(tag, out);
    scenes.persistentScene().findWithTag(tag, out);
    return out;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
    auto all = findGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

GameObject* GameObject::parent() const {
    Transform* p = m_transform.parent();
    return p ? &p->gameObject() : nullptr;
}

void GameObject::setLayer(int layer) {
    // Out-of-range layers move to the nearest end: 40 becomes 31 and -1 becomes 0.
    m_layer = std::clamp(layer, 0, 31);
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->m_gameObject = this;
    m_components.push_back(std::move(component));
    raw->onAttached();
    if (auto* behaviour = raw->asBehaviour()) {
        m_handledContactsKnown = false;
        m_scene->registerBehaviour(*behaviour);
    }
}

ContactKinds GameObject::gatherHandledContacts() const {
    m_handledContacts = 0;
    for (const auto& c : m_components)
        if (const Behaviour* behaviour = c->asBehaviour()) m_handledContacts |= behaviour->handledContacts();
    m_handledContactsKnown = true;
    return m_handledContacts;
}

void GameObject::setActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    refreshActiveInHierarchy();
}

void GameObject::onParentChanged() {
    refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
    const GameObject* p = parent();
    // A root depends on its own flag alone; a child also needs an active parent. With the parent
    // inactive, setActive(true) on the child sets its flag but leaves this false, so no hook runs.
    const bool now = m_activeSelf && (!p || p->m_activeInHierarchy);
    if (now != m_activeInHierarchy) {
        m_activeInHierarchy = now;
        // Copy: a hook may add components to this object.
        std::vector<Component*> current;
        for (auto& c : m_components)
            current.push_back(c.get());
        for (Component* c : current)
            c->onActiveChanged(now);
    }
    // Children come after this object because each reads the parent's value just written above. A
    // child switched off by its own flag stays inactive when the parent comes back.
    for (Transform* child : m_transform.children())
        child->gameObject().refreshActiveInHierarchy();
}

bool GameObject::sendMessage(std::string_view name, const MessageArg& arg) {
    bool handled = false;
    // Receivers are gathered first, so an operation that adds components does not disturb the walk
    // over m_components.
    std::vector<Behaviour*> receivers;
    for (auto& c : m_components)
        if (auto* b = c->asBehaviour()) receivers.push_back(b);
    for (Behaviour* b : receivers)
        handled = b->call(name, arg) || handled;
    return handled;
}

Transform& Component::transform() const {
    return m_gameObject->transform();
}

void destroy(GameObject* object) {
    if (object) object->scene().markForDestroy(*object);
}

void destroy(Component* component) {
    if (component) component->gameObject().scene().markForDestroy(*component);
}

void destroyImmediate(GameObject* object) {
    if (object) object->scene().destroyNow(*object);
}

void dontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // Climbs to the root, so adopt gets the top of the tree: with A over B over C, passing C hands
    // over A.
    while (object->parent())
        object = object->parent();
    auto& scenes = Engine::instance().scenes();
    if (&object->scene() != &scenes.persistentScene())
        scenes.persistentScene().adopt(object->scene(), *object);
}
