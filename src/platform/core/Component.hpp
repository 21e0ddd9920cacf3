#pragma once

class Behaviour;
class GameObject;
class Transform;

/// Anything attached to a game object. Components are created through `GameObject::addComponent`
/// and destroyed with their object (or by `destroy(component)` at the end of the frame).
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// The object this component is attached to; valid for the component's whole life.
    GameObject& gameObject() const { return *m_gameObject; }
    /// Shortcut for `gameObject().transform()`.
    Transform& transform() const;
    /// This component as a behaviour, or nullptr. Cheaper than a dynamic_cast where the runtime walks
    /// every component of an object, as contact reports and messages do many times a step.
    virtual Behaviour* asBehaviour() { return nullptr; }

protected:
    Component() = default;

    /// Called once the component is attached, before any setup of derived classes runs.
    /// Runtime components (bodies, colliders, renderers) register with their systems here.
    virtual void onAttached() {}
    /// Called when the object's active-in-hierarchy state changes (and for behaviours, `enabled`).
    virtual void onActiveChanged(bool /*active*/) {}
    /// Called when the object's world transform changed by a write (not by physics reading back).
    virtual void onTransformChanged() {}
    /// Called just before the component is destroyed, while its object still exists.
    virtual void onDetached() {}

private:
    friend class GameObject;
    friend class Transform;
    friend class Scene;
    GameObject* m_gameObject = nullptr;
};
