#pragma once

#include "platform/core/Math.hpp"

#include <string_view>
#include <vector>

class GameObject;

/// A 3-D affine map (3x3 linear part, then translation) from an object's local space to its parent's.
struct Affine {
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    Vec3 apply(Vec3 p) const;
    Vec3 applyLinear(Vec3 v) const;
    Affine operator*(const Affine& o) const;
    Affine inverse() const;
    /// True when the x-y part mirrors (negative determinant): drawn flipped horizontally.
    bool mirrorsXY() const { return m[0][0] * m[1][1] - m[0][1] * m[1][0] < 0; }
};

/// Position, rotation and scale of an object, relative to its parent; the root's parent is the scene.
/// Rotations are Euler angles in degrees applied z, then x, then y. A 180° turn about y mirrors the
/// object and its children horizontally; a turn about z rotates sprites and colliders.
class Transform {
public:
    explicit Transform(GameObject& owner) : m_gameObject(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *m_gameObject; }

    /// Position relative to the parent, in world units.
    Vec3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vec3 p);
    /// Position in the world, composed from the parents.
    Vec3 position() const { return worldMatrix().t; }
    void setPosition(Vec3 p);
    /// Changes one axis of the world position and keeps the others.
    void setPositionX(float x) {
        auto p = position();
        p.x = x;
        setPosition(p);
    }
    void setPositionY(float y) {
        auto p = position();
        p.y = y;
        setPosition(p);
    }

    /// Rotation relative to the parent, Euler angles in degrees.
    Vec3 localEulerAngles() const { return m_localEuler; }
    void setLocalEulerAngles(Vec3 degrees);
    /// Rotation in the world as the sum of the Euler angles up the chain (exact for the single-axis
    /// turns the game uses), each component in [0, 360).
    Vec3 eulerAngles() const;
    /// Sets the local angles so that `eulerAngles()` reads `degrees`.
    void setEulerAngles(Vec3 degrees);

    /// Scale relative to the parent.
    Vec3 localScale() const { return m_localScale; }
    void setLocalScale(Vec3 s);
    /// Product of the scales up the chain (signs kept, rotations ignored).
    Vec3 lossyScale() const;

    /// The parent transform, or nullptr for a root object.
    Transform* parent() const { return m_parent; }
    /// Re-parents this object. With `worldPositionStays` the world position is kept, else the local one.
    void setParent(Transform* parent, bool worldPositionStays = true);
    const std::vector<Transform*>& children() const { return m_children; }
    int childCount() const { return static_cast<int>(m_children.size()); }
    Transform* child(int index) const { return m_children.at(static_cast<size_t>(index)); }
    /// Direct child whose object has this name, or nullptr.
    Transform* find(std::string_view name) const;
    /// True when `ancestor` is this transform or one of its parents.
    bool isChildOf(const Transform& ancestor) const;

    /// Local-to-world map, cached until this transform or a parent changes.
    const Affine& worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }
    Vec3 inverseTransformPoint(Vec3 world) const { return worldMatrix().inverse().apply(world); }
    /// True when the object is drawn mirrored in x (an odd number of y half-turns or negative x scales).
    bool isMirrored() const { return worldMatrix().mirrorsXY(); }

    /// Increases whenever the world transform may have changed; systems compare it to skip work.
    unsigned version() const { return m_version; }

    /// Shifts where the object and its children are drawn in this frame by `offset` world units; the
    /// object itself stays where it is (physics bodies are drawn between their last two steps, the
    /// camera follows the drawn hero). The shift holds until the next frame begins or the object is
    /// moved, whichever comes first; a child with a shift of its own is drawn by that one alone.
    void setDrawnOffset(Vec2 offset);
    /// The shift of this frame: the object's own, else the nearest parent's; zero when none holds.
    Vec2 drawnOffset() const;
    /// Where the object is drawn in this frame: `position()` shifted by `drawnOffset()`.
    Vec3 drawnPosition() const {
        const Vec2 offset = drawnOffset();
        return position() + Vec3{offset.x, offset.y, 0};
    }
    /// Ends every shift set so far. The engine calls it once a frame, before the physics sets new ones.
    static void lapseDrawnOffsets();

private:
    friend class GameObject;
    friend class Scene;
    Affine localMatrix() const;
    void markDirty();
    void detachFromParent();

    GameObject* m_gameObject;
    Vec3 m_localPosition;
    Vec3 m_localEuler;
    Vec3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    mutable Affine m_world;
    mutable bool m_worldDirty = true;
    unsigned m_version = 0;
    Vec2 m_drawnOffset;
    /// Where the object stood when its shift was set, and in which frame of drawing.
    Vec2 m_drawnAt;
    unsigned m_drawnFrame = 0;
};
