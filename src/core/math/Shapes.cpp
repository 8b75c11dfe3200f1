/*
 * Turns an outline into a flat mesh. Shape::Process hands the outline to ShapeData, which drops
 * the height and builds a Polygon only if there are at least three points and no edges cross;
 * Triangulator then clips corners off a linked copy of that polygon. Triangle indices count along
 * the polygon, whose order may be the reverse of the outline's. GetMesh runs Process again on each
 * call.
 */
#include "core/math/Shapes.h"

#include "core/math/Vector2Extension.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cstddef>

namespace Zelk::Shapes {

using Platform::Vector2;
using Platform::Vector3;

namespace Shapes {

// Above 0 when c lies left of the directed line a to b (x to the right, z forward).
float Cross(const Vector2& a, const Vector2& b, const Vector2& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Inside or on an edge or corner, either winding.
bool InTriangle(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& p) {
    const float ab = Cross(a, b, p);
    const float bc = Cross(b, c, p);
    const float ca = Cross(c, a, p);
    // Zero counts for neither side, which is what lets points on an edge pass as inside.
    const bool anyBelow = ab < 0.0f || bc < 0.0f || ca < 0.0f;
    const bool anyAbove = ab > 0.0f || bc > 0.0f || ca > 0.0f;
    return !(anyBelow && anyAbove);
}

} // namespace Shapes

Polygon::Polygon(const std::vector<Vector2>& outline) : Points(outline) {
    const std::size_t count = outline.size();
    float sum = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2& from = outline[i];
        const Vector2& to = outline[(i + 1) % count];
        // Adds up to twice the area, negative for a counter-clockwise outline: the square (0,0),
        // (1,0), (1,1), (0,1) gives -2 and keeps its order.
        sum += (to.x - from.x) * (to.y + from.y);
    }
    if (!(sum < 0.0f)) std::reverse(Points.begin(), Points.end());
    NumPoints = static_cast<std::int32_t>(Points.size());
    NumHullPoints = NumPoints;
}

ShapeData::ShapeData(const std::vector<Vector3>& outline) {
    Points.reserve(outline.size());
    for (const Vector3& point : outline) Points.push_back(Extensions::ShapeExtensions::ToXZ(point));
    // Leaving here keeps _polygon empty, which is how IsValidShape reports a bad outline.
    if (Points.size() < 3 || IntersectsWithSelf()) return;
    _polygon.emplace(Points);
}

bool ShapeData::IntersectsWithSelf() const {
    const std::size_t count = Points.size();
    for (std::size_t i = 0; i < count; ++i) {
        const LineSegment first{Points[i], Points[(i + 1) % count]};
        // Starting two further on skips the edge itself and the one that begins at its end, and
        // visits each pair once.
        for (std::size_t j = i + 2; j < count; ++j) {
            // The closing edge ends where edge 0 starts: neighbours, not a crossing.
            if ((j + 1) % count == i) continue;
            const LineSegment second{Points[j], Points[(j + 1) % count]};
            if (Extensions::Vector2Extension::LineSegmentsIntersect(first.A, first.B, second.A, second.B)) return true;
        }
    }
    return false;
}

Triangulator::Triangulator(const Polygon& polygon) {
    const std::size_t count = polygon.Points.size();
    // A polygon of n points yields n - 2 triangles, so five points need 9 indices.
    _tris.assign(count >= 3 ? 3 * count - 6 : 0, 0);
    for (std::size_t i = 0; i < count; ++i) {
        _vertsInClippedPolygon.push_back(Vertex{polygon.Points[i], static_cast<std::int32_t>(i), false});
    }
    // A second pass, because each corner's test needs both neighbours in the list.
    for (auto it = _vertsInClippedPolygon.begin(); it != _vertsInClippedPolygon.end(); ++it) UpdateConvex(it);
}

Triangulator::VertexList::iterator Triangulator::Previous(VertexList::iterator vertex) {
    if (vertex == _vertsInClippedPolygon.begin()) return std::prev(_vertsInClippedPolygon.end());
    return std::prev(vertex);
}

Triangulator::VertexList::iterator Triangulator::Next(VertexList::iterator vertex) {
    auto next = std::next(vertex);
    return next == _vertsInClippedPolygon.end() ? _vertsInClippedPolygon.begin() : next;
}

void Triangulator::UpdateConvex(VertexList::iterator vertex) {
    // Strictly right of the line from its predecessor to its successor: a convex corner of a
    // counter-clockwise outline. A collinear vertex is not convex.
    vertex->IsConvex = Shapes::Cross(Previous(vertex)->Position, Next(vertex)->Position, vertex->Position) < 0.0f;
}

bool Triangulator::IsEar(VertexList::iterator previous, VertexList::iterator vertex, VertexList::iterator next) const {
    if (!vertex->IsConvex) return false;
    for (auto it = _vertsInClippedPolygon.begin(); it != _vertsInClippedPolygon.end(); ++it) {
        // Convex corners are passed over: if a simple polygon has any vertex inside the candidate
        // triangle, one that is not convex is among them. The triangle's own corners would count
        // as inside, so they are left out.
        if (it->IsConvex || it == previous || it == vertex || it == next) continue;
        if (Shapes::InTriangle(previous->Position, vertex->Position, next->Position, it->Position)) return false;
    }
    return true;
}

std::optional<std::vector<std::int32_t>> Triangulator::Triangulate() {
    while (_vertsInClippedPolygon.size() > 2) {
        bool found = false;
        auto vertex = _vertsInClippedPolygon.begin();
        const std::size_t steps = _vertsInClippedPolygon.size();
        // One full round at most; a round without an ear would only repeat itself.
        for (std::size_t step = 0; step < steps; ++step, vertex = Next(vertex)) {
            const auto previous = Previous(vertex);
            const auto next = Next(vertex);
            if (!IsEar(previous, vertex, next)) continue;
            const std::size_t at = 3 * static_cast<std::size_t>(_triIndex);
            _tris[at] = next->Index;
            _tris[at + 1] = vertex->Index;
            _tris[at + 2] = previous->Index;
            ++_triIndex;
            // Erasing from a list leaves the other iterators valid, so previous and next can still
            // be used, but vertex is gone and the loop must end before it steps on. Only the two
            // neighbours have new angles.
            _vertsInClippedPolygon.erase(vertex);
            UpdateConvex(previous);
            UpdateConvex(next);
            found = true;
            break;
        }
        if (!found) {
            D::Error("Error triangulating mesh. Aborted.");
            return std::nullopt;
        }
    }
    return _tris;
}

void Shape::Process() {
    Vertices.clear();
    Triangles.clear();
    const ShapeData data(_points.List);
    if (!data.IsValidShape()) return;
    const Polygon& polygon = *data.Polygon();
    Vertices.reserve(polygon.Points.size());
    // Taken from the polygon, not from _points, because the triangle indices follow the polygon's
    // order.
    for (const Vector2& point : polygon.Points) Vertices.push_back({point.x, 0.0f, point.y});
    Triangulator triangulator(polygon);
    if (auto triangles = triangulator.Triangulate()) Triangles = std::move(*triangles);
}

// A rejected outline still gives a mesh, without vertices or triangles, not null.
std::shared_ptr<Platform::Engine::Mesh> Shape::GetMesh() {
    Process();
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->vertices = Vertices;
    mesh->SetTriangles(Triangles, 0);
    mesh->normals.assign(Vertices.size(), Vector3{0.0f, 1.0f, 0.0f});
    mesh->RecalculateBounds();
    return mesh;
}

} // namespace Zelk::Shapes
