#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Behaviour;
class GameObject;

/// The objects of one loaded scene (or the persistent objects that outlive scene loads).
/// Owns its objects and keeps the order in which behaviours are called.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return m_name; }

    /// Creates an object owned by this scene.
    GameObject& createObject(std::string name, GameObject* parent);
    /// Root objects in creation order (destroyed ones excluded once the frame ended).
    std::vector<GameObject*> rootObjects() const;
    /// Every object in creation order.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return m_objects; }
    /// Behaviours in the order they were added.
    const std::vector<Behaviour*>& behaviours() const { return m_behaviours; }

    GameObject* find(std::string_view name) const;
    void findWithTag(std::string_view tag, std::vector<GameObject*>& out) const;

    /// Moves a root object and its tree into this scene (used for persistent objects).
    void adopt(Scene& from, GameObject& root);

    // Called by the engine -------------------------------------------------------------------------
    void registerBehaviour(Behaviour& behaviour);
    /// Awake-time setup of behaviours added while a template was being built; see `Templates`.
    void beginConstruction() { ++m_constructionDepth; }
    void endConstruction();
    bool constructing() const { return m_constructionDepth > 0; }
    void requestAwake(Behaviour& behaviour);
    /// Queues `start` for a behaviour that became live and has not started.
    void requestStart(Behaviour& behaviour);
    /// Runs `start` of every live behaviour that has not started, including ones created meanwhile.
    void runStarts();
    /// Marks an object tree for removal at the end of the frame.
    void markForDestroy(GameObject& object);
    void markForDestroy(class Component& component);
    /// Removes everything marked; returns true when something was removed.
    bool flushDestroyed();
    /// Removes an object tree at once.
    void destroyNow(GameObject& object);
    /// Removes every object (scene unload).
    void clear();

private:
    void collectTree(GameObject& root, std::vector<GameObject*>& out) const;
    void removeObjects(const std::vector<GameObject*>& doomed);
    void runAwake(Behaviour& behaviour);
    void compactBehaviours();

    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_objects;
    std::vector<Behaviour*> m_behaviours;
    std::vector<Behaviour*> m_pendingAwake;
    std::vector<Behaviour*> m_pendingStart;
    std::vector<GameObject*> m_doomedObjects;
    std::vector<Component*> m_doomedComponents;
    int m_constructionDepth = 0;
    bool m_needsCompact = false;
};
