#include "platform/core/Transform.hpp"

#include "platform/core/GameObject.hpp"
#include "platform/core/PortableMath.hpp"

#include <algorithm>
#include <cmath>

Vec3 Affine::apply(Vec3 p) const {
    return applyLinear(p) + t;
}

Vec3 Affine::applyLinear(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The product applies `o` first, then this map, so the translation of `o` has to pass through
    // this one.
    r.t = apply(o.t);
    return r;
}

Affine Affine::inverse() const {
    const float a = m[0][0], b = m[0][1], c = m[0][2];
    const float d = m[1][0], e = m[1][1], f = m[1][2];
    const float g = m[2][0], h = m[2][1], i = m[2][2];
    // Inverts the linear part as adjugate over determinant. With scale 2 and translation 4 on x,
    // the inverse has scale 0.5 and translation -2, taking 6 back to 1.
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Affine r;
    // A uniform scale below about 0.0001 also lands here, since its cube is under 1e-12.
    if (std::abs(det) < 1e-12f) {
        // A zero scale has no inverse; keep translation undone so positions stay finite.
        r.t = -t;
        return r;
    }
    const float s = 1.0f / det;
    r.m[0][0] = (e * i - f * h) * s;
    r.m[0][1] = (c * h - b * i) * s;
    r.m[0][2] = (b * f - c * e) * s;
    r.m[1][0] = (f * g - d * i) * s;
    r.m[1][1] = (a * i - c * g) * s;
    r.m[1][2] = (c * d - a * f) * s;
    r.m[2][0] = (d * h - e * g) * s;
    r.m[2][1] = (b * g - a * h) * s;
    r.m[2][2] = (a * e - b * d) * s;
    r.t = -r.applyLinear(t);
    return r;
}

namespace {
float wrapDegrees(float d) {
    d = std::fmod(d, 360.0f);
    if (d < 0) d += 360.0f;
    return d;
}
} // namespace

namespace {
Affine turn(Vec3 degrees) {
    // Exact values for quarter turns keep mirrored positions free of rounding noise.
    const auto [sx, cx] = PortableMath::sinCosDegrees(degrees.x);
    const auto [sy, cy] = PortableMath::sinCosDegrees(degrees.y);
    const auto [sz, cz] = PortableMath::sinCosDegrees(degrees.z);
    Affine rx, ry, rz;
    rx.m[1][1] = cx;
    rx.m[1][2] = -sx;
    rx.m[2][1] = sx;
    rx.m[2][2] = cx;
    ry.m[0][0] = cy;
    ry.m[0][2] = sy;
    ry.m[2][0] = -sy;
    ry.m[2][2] = cy;
    rz.m[0][0] = cz;
    rz.m[0][1] = -sz;
    rz.m[1][0] = sz;
    rz.m[1][1] = cz;
    return ry * rx * rz;
}

/// What `turn` gives for a finite turn about z alone, without multiplying by the two still turns:
/// adding zero makes a negative zero positive, as the zeros of those products do.
Affine turnAboutZ(float degrees) {
    const auto [s, c] = PortableMath::sinCosDegrees(degrees);
    Affine r;
    r.m[0][0] = c + 0.0f;
    r.m[0][1] = -s + 0.0f;
    r.m[1][0] = s + 0.0f;
    r.m[1][1] = c + 0.0f;
    return r;
}
} // namespace

Affine Transform::localMatrix() const {
    // Most objects of a side-scroller turn about z only, and this runs for every moved object.
    Affine r = m_localEuler.x == 0 && m_localEuler.y == 0 && std::isfinite(m_localEuler.z)
                   ? turnAboutZ(m_localEuler.z)
                   : turn(m_localEuler);
    for (int i = 0; i < 3; ++i) {
        r.m[i][0] *= m_localScale.x;
        r.m[i][1] *= m_localScale.y;
        r.m[i][2] *= m_localScale.z;
    }
    r.t = m_localPosition;
    return r;
}

const Affine& Transform::worldMatrix() const {
    if (m_worldDirty) {
        m_world = m_parent ? m_parent->worldMatrix() * localMatrix() : localMatrix();
        m_worldDirty = false;
    }
    return m_world;
}

void Transform::markDirty() {
    m_worldDirty = true;
    // Raised even when the map is already dirty, so code comparing versions notices each change.
    ++m_version;
    for (Transform* c : m_children)
        c->markDirty();
}

namespace {
/// Counts the frames of drawing; a shift set in an earlier one has lapsed.
unsigned g_drawnFrame = 1;
} // namespace

void Transform::setDrawnOffset(Vec2 offset) {
    m_drawnOffset = offset;
    m_drawnAt = position().xy();
    m_drawnFrame = g_drawnFrame;
}

Vec2 Transform::drawnOffset() const {
    for (const Transform* t = this; t; t = t->m_parent) {
        if (t->m_drawnFrame != g_drawnFrame) continue;
        // Moved since the shift was set: drawn where it was put.
        return t->position().xy() == t->m_drawnAt ? t->m_drawnOffset : Vec2{};
    }
    return {};
}

void Transform::lapseDrawnOffsets() {
    ++g_drawnFrame;
}

void Transform::setLocalPosition(Vec3 p) {
    m_localPosition = p;
    markDirty();
}

void Transform::setPosition(Vec3 p) {
    setLocalPosition(m_parent ? m_parent->worldMatrix().inverse().apply(p) : p);
}

void Transform::setLocalEulerAngles(Vec3 degrees) {
    m_localEuler = degrees;
    markDirty();
}

Vec3 Transform::eulerAngles() const {
    Vec3 sum = m_localEuler;
    for (Transform* p = m_parent; p; p = p->m_parent)
        sum += p->m_localEuler;
    return {wrapDegrees(sum.x), wrapDegrees(sum.y), wrapDegrees(sum.z)};
}

void Transform::setEulerAngles(Vec3 degrees) {
    Vec3 parentSum;
    for (Transform* p = m_parent; p; p = p->m_parent)
        parentSum += p->m_localEuler;
    // With parents summing to 90, asking for 30 stores -60, and `eulerAngles` then reads 30.
    setLocalEulerAngles(degrees - parentSum);
}

void Transform::setLocalScale(Vec3 s) {
    m_localScale = s;
    markDirty();
}

Vec3 Transform::lossyScale() const {
    Vec3 s = m_localScale;
    for (Transform* p = m_parent; p; p = p->m_parent) {
        s.x *= p->m_localScale.x;
        s.y *= p->m_localScale.y;
        s.z *= p->m_localScale.z;
    }
    return s;
}

// Leaves the cached map untouched; `setParent` marks it dirty afterwards.
void Transform::detachFromParent() {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    m_parent = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // Attaching to itself or to a descendant would form a loop, and walks up the parents would
    // never end.
    if (parent == m_parent || parent == this || (parent && parent->isChildOf(*this))) return;
    const Vec3 world = position();
    const Vec3 worldEuler = eulerAngles();
    detachFromParent();
    m_parent = parent;
    if (parent) parent->m_children.push_back(this);
    // Local scale is kept in both cases, so the object's world size can change under a differently
    // scaled parent.
    if (worldPositionStays) {
        m_worldDirty = true;
        setEulerAngles(worldEuler);
        setPosition(world);
    } else {
        markDirty();
    }
    m_gameObject->onParentChanged();
}

// When several children share the name, the one attached first is returned.
Transform* Transform::find(std::string_view name) const {
    for (Transform* c : m_children)
        if (c->gameObject().name() == name) return c;
    return nullptr;
}

bool Transform::isChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}
