#include "platform/physics/ShapeBuilder.hpp"

#include "platform/physics/Outline.hpp"

#include <algorithm>
#include <cmath>

namespace {
b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}

bool finite(Vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// Copies a shape's geometry into a fixture's shape of the same kind; false when the kinds differ.
bool copyGeometry(const b2Shape& from, b2Shape& into) {
    if (from.GetType() != into.GetType()) return false;
    switch (from.GetType()) {
    case b2Shape::e_polygon:
        static_cast<b2PolygonShape&>(into) = static_cast<const b2PolygonShape&>(from);
        return true;
    case b2Shape::e_chain: {
        const auto& chain = static_cast<const b2ChainShape&>(from);
        auto& target = static_cast<b2ChainShape&>(into);
        // The fixture owns its vertices: only a chain of the same length fits.
        if (chain.m_count != target.m_count) return false;
        std::copy_n(chain.m_vertices, chain.m_count, target.m_vertices);
        target.m_prevVertex = chain.m_prevVertex;
        target.m_nextVertex = chain.m_nextVertex;
        return true;
    }
    default:
        return false;
    }
}

// Triangles thinner than this cannot be handed to b2PolygonShape::Set.
constexpr float MIN_TRIANGLE_AREA = ShapeBuilder::MIN_POINT_DISTANCE * ShapeBuilder::MIN_POINT_DISTANCE;
} // namespace

b2PolygonShape ShapeBuilder::turnedBox(Vec2 halfSize, Vec2 center, Vec2 axis) {
    b2PolygonShape box;
    box.SetAsBox(halfSize.x, halfSize.y);
    b2Rot turn;
    turn.c = axis.x;
    turn.s = axis.y;
    const b2Transform place(toB2(center), turn);
    for (int32 i = 0; i < box.m_count; ++i) {
        box.m_vertices[i] = b2Mul(place, box.m_vertices[i]);
        box.m_normals[i] = b2Mul(turn, box.m_normals[i]);
    }
    box.m_centroid = place.p;
    return box;
}

ShapeBuilder::ShapeBuilder(b2Body& body, const Affine2& toBody, const b2FixtureDef& prototype,
                           std::vector<b2Fixture*>& out)
    : m_body(&body), m_toBody(toBody), m_prototype(prototype), m_out(&out) {}

ShapeBuilder::ShapeBuilder(const Affine2& toBody, const std::vector<b2Fixture*>& fixtures)
    : m_toBody(toBody), m_reshape(&fixtures) {}

void ShapeBuilder::create(const b2Shape& shape) {
    if (m_reshape) {
        if (m_next >= m_reshape->size() || !copyGeometry(shape, *(*m_reshape)[m_next]->GetShape()))
            m_mismatch = true;
        ++m_next;
        return;
    }
    b2FixtureDef def = m_prototype;
    def.shape = &shape;
    m_out->push_back(m_body->CreateFixture(&def));
}

void ShapeBuilder::addBox(Vec2 center, Vec2 size) {
    const Vec2 c = m_toBody.apply(center);
    const Vec2 u = m_toBody.applyLinear({size.x / 2, 0});
    const Vec2 v = m_toBody.applyLinear({0, size.y / 2});
    if (!finite(c) || !finite(u) || !finite(v)) {
        ++m_dropped;
        return;
    }
    const float halfWidth = u.length();
    Vec2 axis = halfWidth > 0 ? u / halfWidth : Vec2{1, 0};
    // A mirrored box is the same box turned by half a turn; keep the turn small for exact corners.
    if (axis.x < 0 || (axis.x == 0 && axis.y < 0)) axis = -axis;
    create(turnedBox({std::max(halfWidth, MIN_HALF_EXTENT), std::max(v.length(), MIN_HALF_EXTENT)}, c, axis));
}

std::vector<Vec2> ShapeBuilder::toBodySpace(const std::vector<Vec2>& points, Vec2 offset, bool closed) const {
    std::vector<Vec2> mapped;
    mapped.reserve(points.size());
    for (Vec2 p : points)
        mapped.push_back(m_toBody.apply(p + offset));
    return outline::clean(mapped, closed, MIN_POINT_DISTANCE);
}

void ShapeBuilder::addLoops(const std::vector<std::vector<Vec2>>& loops, Vec2 offset) {
    std::vector<std::vector<Vec2>> mapped;
    for (const auto& loop : loops) {
        auto points = toBodySpace(loop, offset, true);
        if (points.size() < 3 || std::abs(outline::signedArea(points)) <= MIN_TRIANGLE_AREA) {
            ++m_dropped;
            continue;
        }
        mapped.push_back(std::move(points));
    }
    // A chain has no inside, so a sensor made of one would miss a body lying wholly within the
    // loop.
    if (m_prototype.isSensor) {
        for (const auto& loop : mapped)
            addFilledLoop(loop);
    } else {
        addSolidLoops(mapped);
    }
}

void ShapeBuilder::addSolidLoops(std::vector<std::vector<Vec2>>& loops) {
    // Depth counts the loops around this one: an outer wall has 0, a hole in it 1, and an island
    // in that hole 2, which is solid again. Only the first point is tested, so the answer holds
    // for loops that do not cross.
    for (size_t i = 0; i < loops.size(); ++i) {
        int depth = 0;
        for (size_t j = 0; j < loops.size(); ++j)
            if (j != i && outline::contains(loops[j], loops[i].front())) ++depth;
        // Box2D's chain edges collide on their right side: outlines counter-clockwise, holes clockwise.
        const bool hole = depth % 2 == 1;
        if ((outline::signedArea(loops[i]) > 0) == hole) std::reverse(loops[i].begin(), loops[i].end());
    }
    for (const auto& loop : loops) {
        std::vector<b2Vec2> vertices;
        for (Vec2 p : loop)
            vertices.push_back(toB2(p));
        b2ChainShape chain;
        // `CreateLoop` joins the last vertex to the first itself.
        chain.CreateLoop(vertices.data(), static_cast<int32>(vertices.size()));
        create(chain);
    }
}

void ShapeBuilder::addFilledLoop(const std::vector<Vec2>& loop) {
    for (const auto& t : outline::triangulate(loop, MIN_TRIANGLE_AREA)) {
        // Enough area does not rule out two corners almost meeting. Measured in
        // `MIN_POINT_DISTANCE`, a sliver 1 wide and 10 long has area 5, above the limit of 1, yet
        // its short edge is too short. `Set` merges corners that nearly coincide and could be left
        // with fewer than three.
        if (std::min({distance(t[0], t[1]), distance(t[1], t[2]), distance(t[2], t[0])}) <=
            MIN_POINT_DISTANCE) {
            ++m_dropped;
            continue;
        }
        const b2Vec2 vertices[3] = {toB2(t[0]), toB2(t[1]), toB2(t[2])};
        b2PolygonShape triangle;
        triangle.Set(vertices, 3);
        create(triangle);
    }
}

void ShapeBuilder::addPolyline(const std::vector<Vec2>& points, Vec2 offset) {
    auto line = toBodySpace(points, offset, false);
    if (line.size() < 2) {
        ++m_dropped;
        return;
    }
    // Box2D stops what comes from the right of the direction; mirroring already swapped the sides.
    if (!m_toBody.mirrors()) std::reverse(line.begin(), line.end());
    std::vector<b2Vec2> vertices;
    for (Vec2 p : line)
        vertices.push_back(toB2(p));
    const size_t n = vertices.size();
    // Box2D wants a neighbour beyond each end to smooth collisions there. Repeating the end
    // segments makes the line seem to run straight on: (0,0) to (2,0) gets (-2,0) and (4,0).
    const b2Vec2 before = vertices[0] + (vertices[0] - vertices[1]);
    const b2Vec2 after = vertices[n - 1] + (vertices[n - 1] - vertices[n - 2]);
    b2ChainShape chain;
    chain.CreateChain(vertices.data(), static_cast<int32>(n), before, after);
    create(chain);
}
