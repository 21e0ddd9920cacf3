/*
 * Owns the objects of a scene and takes their behaviours through awake, start and removal. A
 * registered behaviour awakes at once or, during construction, when the outermost construction
 * ends; starts are queued and run in batches. Deferred removal marks objects first and lets
 * flushDestroyed do the work, while destroyNow goes straight to removeObjects. The behaviour lists
 * hold raw pointers that are set to null on removal, so whoever walks them must skip nulls.
 */
#include "platform/core/Scene.hpp"

#include "platform/core/Behaviour.hpp"
#include "platform/core/Engine.hpp"
#include "platform/core/GameObject.hpp"

#include <algorithm>
#include <unordered_set>

Scene::Scene(std::string name) : m_name(std::move(name)) {}

Scene::~Scene() {
    clear();
}

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    // Plain new, because the constructor is private and make_unique is not a friend. The reference
    // returned stays valid as the vector grows, since only the owning pointers move.
    m_objects.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
    GameObject& object = *m_objects.back();
    if (parent) object.transform().setParent(&parent->transform(), false);
    return object;
}

std::vector<GameObject*> Scene::rootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : m_objects)
        if (!o->parent() && !o->isDestroyed()) roots.push_back(o.get());
    return roots;
}

GameObject* Scene::find(std::string_view name) const {
    for (auto& o : m_objects)
        if (o->name() == name && o->activeInHierarchy() && !o->isDestroyed()) return o.get();
    return nullptr;
}

void Scene::findWithTag(std::string_view tag, std::vector<GameObject*>& out) const {
    for (auto& o : m_objects)
        if (o->compareTag(tag) && o->activeInHierarchy() && !o->isDestroyed()) out.push_back(o.get());
}

void Scene::registerBehaviour(Behaviour& behaviour) {
    m_behaviours.push_back(&behaviour);
    // A behaviour on an inactive object is listed but not awoken; a later requestAwake has to do
    // that.
    if (behaviour.gameObject().activeInHierarchy()) requestAwake(behaviour);
}

void Scene::requestAwake(Behaviour& behaviour) {
    if (behaviour.m_awoken) return;
    if (constructing()) {
        // Searched first so that repeated requests during one construction leave a single entry.
        if (std::find(m_pendingAwake.begin(), m_pendingAwake.end(), &behaviour) == m_pendingAwake.end())
            m_pendingAwake.push_back(&behaviour);
        return;
    }
    runAwake(behaviour);
}

void Scene::runAwake(Behaviour& behaviour) {
    if (behaviour.m_awoken || behaviour.gameObject().isDestroyed()) return;
    // Set before the hook runs, so a request made from inside awake does not run it a second time.
    behaviour.m_awoken = true;
    behaviour.awake();
    behaviour.updateLiveState();
}

void Scene::endConstruction() {
    if (--m_constructionDepth > 0) return;
    // Awake may build more templates; those append to the list and run here too.
    for (size_t i = 0; i < m_pendingAwake.size(); ++i) {
        // Indexed because the list may grow, and null if the behaviour was removed meanwhile. When
        // awake itself completes another construction, that nested call goes through the whole
        // list and clears it; runAwake skips those already awoken, and this loop then finds size 0
        // and ends.
        Behaviour* b = m_pendingAwake[i];
        if (b && b->gameObject().activeInHierarchy()) runAwake(*b);
    }
    m_pendingAwake.clear();
}

void Scene::requestStart(Behaviour& behaviour) {
    if (behaviour.m_started || behaviour.m_startQueued) return;
    behaviour.m_startQueued = true;
    m_pendingStart.push_back(&behaviour);
}

void Scene::runStarts() {
    bool progressed = true;
    while (progressed && !m_pendingStart.empty()) {
        progressed = false;
        std::vector<Behaviour*> batch;
        // The swap lets start queue further behaviours into the emptied list; they run in the next
        // pass.
        batch.swap(m_pendingStart);
        for (Behaviour* b : batch) {
            if (!b) continue;
            // Not ready yet, so it goes back. With A live and B not, pass one starts A and
            // requeues B; if B is still not live, pass two starts nothing, progressed stays false
            // and the loop ends.
            if (!b->m_live || b->gameObject().isDestroyed()) {
                m_pendingStart.push_back(b);
                continue;
            }
            b->m_startQueued = false;
            b->m_started = true;
            b->start();
            progressed = true;
        }
    }
    // Behaviours still waiting are re-queued when they become live.
    for (Behaviour* b : m_pendingStart)
        if (b) b->m_startQueued = false;
    m_pendingStart.clear();
}

// Lists a parent before its children, depth first.
void Scene::collectTree(GameObject& root, std::vector<GameObject*>& out) const {
    out.push_back(&root);
    for (Transform* child : root.transform().children())
        collectTree(child->gameObject(), out);
}

void Scene::markForDestroy(GameObject& object) {
    if (object.isDestroyed()) return;
    std::vector<GameObject*> tree;
    collectTree(object, tree);
    for (GameObject* o : tree)
        o->m_destroyed = true;
    // Only the root is queued. flushDestroyed walks the tree again, so a child attached later in
    // the frame is removed too.
    m_doomedObjects.push_back(&object);
}

void Scene::markForDestroy(Component& component) {
    if (std::find(m_doomedComponents.begin(), m_doomedComponents.end(), &component) ==
        m_doomedComponents.end())
        m_doomedComponents.push_back(&component);
}

bool Scene::flushDestroyed() {
    bool removed = false;
    // Repeats because the hooks run below may mark more objects or components.
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        removed = true;
        std::vector<Component*> components;
        components.swap(m_doomedComponents);
        for (Component* c : components) {
            GameObject& owner = c->gameObject();
            // The component goes with its object in removeObjects, which runs its hooks there.
            if (owner.isDestroyed()) continue;
            if (auto* b = c->asBehaviour()) {
                if (b->m_live) b->onDisable();
                b->m_live = false;
                b->onDestroy();
                // Every list must forget the behaviour before the erase below frees it.
                for (auto* list : {&m_behaviours, &m_pendingAwake, &m_pendingStart})
                    std::replace(list->begin(), list->end(), b, static_cast<Behaviour*>(nullptr));
                m_needsCompact = true;
            }
            c->onDetached();
            auto& list = owner.m_components;
            list.erase(std::remove_if(list.begin(), list.end(), [c](auto& p) { return p.get() == c; }),
                       list.end());
        }
        std::vector<GameObject*> roots;
        roots.swap(m_doomedObjects);
        std::vector<GameObject*> doomed;
        for (GameObject* root : roots)
            collectTree(*root, doomed);
        removeObjects(doomed);
    }
    // Closing the gaps shifts indices, so it waits until all removals are done.
    compactBehaviours();
    return removed;
}

void Scene::destroyNow(GameObject& object) {
    std::vector<GameObject*> doomed;
    collectTree(object, doomed);
    // Flags the whole tree before any hook runs, so the hooks already see it as destroyed.
    for (GameObject* o : doomed)
        o->m_destroyed = true;
    removeObjects(doomed);
}

// Removes the given objects in a fixed order: hooks first, then the engine's notice, then the
// scene's own references, and last the memory. The earlier steps need the objects still allocated.
void Scene::removeObjects(const std::vector<GameObject*>& doomed) {
    if (doomed.empty()) return;
    std::vector<Behaviour*> behaviours;
    for (GameObject* o : doomed)
        for (auto& c : o->m_components)
            if (auto* b = c->asBehaviour()) behaviours.push_back(b);
    // A separate pass, so that every behaviour collected here has been disabled before the first
    // onDestroy runs.
    for (Behaviour* b : behaviours) {
        if (b->m_live) b->onDisable();
        b->m_live = false;
    }
    // Behaviours that never awoke get no onDestroy.
    for (Behaviour* b : behaviours)
        if (b->m_awoken) b->onDestroy();
    for (GameObject* o : doomed)
        for (auto& c : o->m_components)
            c->onDetached();
    if (Engine::exists()) Engine::instance().objectsRemoved(doomed);

    std::unordered_set<const Behaviour*> deadBehaviours(behaviours.begin(), behaviours.end());
    auto isDead = [&](Behaviour*& b) {
        if (b && deadBehaviours.count(b)) b = nullptr;
    };
    std::for_each(m_behaviours.begin(), m_behaviours.end(), isDead);
    std::for_each(m_pendingAwake.begin(), m_pendingAwake.end(), isDead);
    std::for_each(m_pendingStart.begin(), m_pendingStart.end(), isDead);
    m_needsCompact = true;

    std::unordered_set<const GameObject*> deadObjects(doomed.begin(), doomed.end());
    // Objects removed at once may also be waiting for the end of the frame; forget them there.
    std::erase_if(m_doomedObjects, [&](GameObject* o) { return deadObjects.count(o) > 0; });
    // Reads the owner through the component, so it has to come before the objects are freed.
    std::erase_if(m_doomedComponents, [&](Component* c) { return deadObjects.count(&c->gameObject()) > 0; });
    // Detach the roots of the doomed trees from surviving parents.
    for (GameObject* o : doomed) {
        GameObject* p = o->parent();
        // Only a surviving parent needs its child list corrected; links within the doomed trees
        // are cut in the next loop.
        if (p && !deadObjects.count(p)) o->m_transform.detachFromParent();
    }
    for (GameObject* o : doomed)
        o->m_transform.m_children.clear(), o->m_transform.m_parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    // A stable partition keeps the survivors in creation order, which the find functions and
    // rootObjects follow.
    auto keep = std::stable_partition(m_objects.begin(), m_objects.end(),
                                      [&](auto& p) { return !deadObjects.count(p.get()); });
    std::move(keep, m_objects.end(), std::back_inserter(graveyard));
    m_objects.erase(keep, m_objects.end());
    // The objects die only after m_objects has been reduced to the survivors, so the list is
    // consistent while their destructors run.
    graveyard.clear();
}

void Scene::compactBehaviours() {
    if (!m_needsCompact) return;
    // Only this list is compacted; the two pending lists are cleared whole by endConstruction and
    // runStarts.
    m_behaviours.erase(std::remove(m_behaviours.begin(), m_behaviours.end(), nullptr), m_behaviours.end());
    m_needsCompact = false;
}

void Scene::clear() {
    std::vector<GameObject*> all;
    for (auto& o : m_objects) {
        // All are flagged before removeObjects runs the first hook, as in destroyNow.
        o->m_destroyed = true;
        all.push_back(o.get());
    }
    removeObjects(all);
    m_doomedObjects.clear();
    m_doomedComponents.clear();
    compactBehaviours();
}

// Moves a root and its descendants from another scene into this one without destroying or
// rebuilding them: ownership, scene pointer and list entries change hands, and the objects keep
// their addresses.
void Scene::adopt(Scene& from, GameObject& root) {
    std::vector<GameObject*> tree;
    collectTree(root, tree);
    std::unordered_set<const GameObject*> moving(tree.begin(), tree.end());
    // Both groups keep their order, so the moved objects follow this scene's existing ones in the
    // order they were created.
    auto split = std::stable_partition(from.m_objects.begin(), from.m_objects.end(),
                                       [&](auto& p) { return !moving.count(p.get()); });
    for (auto it = split; it != from.m_objects.end(); ++it) {
        (*it)->m_scene = this;
        m_objects.push_back(std::move(*it));
    }
    from.m_objects.erase(split, from.m_objects.end());
    auto moveList = [&](std::vector<Behaviour*>& src, std::vector<Behaviour*>& dst) {
        for (Behaviour*& b : src)
            if (b && moving.count(&b->gameObject())) {
                dst.push_back(b);
                b = nullptr;
            }
    };
    moveList(from.m_behaviours, m_behaviours);
    // A tree kept while its template is still being built wakes where it was built: only a scene that
    // is constructing runs the awakes it holds back.
    if (constructing()) moveList(from.m_pendingAwake, m_pendingAwake);
    // Starts still owed move along, so this scene's runStarts delivers them.
    moveList(from.m_pendingStart, m_pendingStart);
    // Entries are left null (not erased) because a frame loop may be walking these lists.
    from.m_needsCompact = true;
}
