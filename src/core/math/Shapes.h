#pragma once

// Flat ground areas from an authored outline: the outline is checked, turned counter-clockwise seen
// from above and cut into triangles by ear clipping, so the mesh faces up.

#include "platform/engine/Mesh.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

namespace Zelk::Shapes {

// An outline's points, in the space of the object that carries it; only x and z count.
class Points {
public:
    Points() = default;
    explicit Points(std::vector<Platform::Vector3> list) : List(std::move(list)) {}

    std::vector<Platform::Vector3> List;
};

struct LineSegment {
    Platform::Vector2 A;
    Platform::Vector2 B;
};

// An outline turned counter-clockwise seen from above (x to the right, z forward).
class Polygon {
public:
    explicit Polygon(const std::vector<Platform::Vector2>& outline);

    std::vector<Platform::Vector2> Points;
    std::int32_t NumPoints = 0;
    std::int32_t NumHullPoints = 0;
};

// The outline on the ground plane, and whether it makes an area at all.
class ShapeData {
public:
    explicit ShapeData(const std::vector<Platform::Vector3>& outline);

    bool IsValidShape() const { return _polygon.has_value(); }
    // Only there when the shape is valid.
    const std::optional<Shapes::Polygon>& Polygon() const { return _polygon; }
    // Two edges that cross strictly inside both; edges that only touch or run parallel do not count.
    bool IntersectsWithSelf() const;

    std::vector<Platform::Vector2> Points;

private:
    std::optional<Shapes::Polygon> _polygon;
};

// Ear clipping over a counter-clockwise polygon.
class Triangulator {
public:
    explicit Triangulator(const Polygon& polygon);

    // Three indices into the polygon's points per triangle, clockwise seen from above (the front of
    // an upward face); none when some walk finds no ear, which is logged.
    std::optional<std::vector<std::int32_t>> Triangulate();

private:
    struct Vertex {
        Platform::Vector2 Position;
        std::int32_t Index = 0;
        bool IsConvex = false;
    };
    using VertexList = std::list<Vertex>;

    VertexList::iterator Previous(VertexList::iterator vertex);
    VertexList::iterator Next(VertexList::iterator vertex);
    void UpdateConvex(VertexList::iterator vertex);
    bool IsEar(VertexList::iterator previous, VertexList::iterator vertex, VertexList::iterator next) const;

    VertexList _vertsInClippedPolygon;
    std::vector<std::int32_t> _tris;
    std::int32_t _triIndex = 0;
};

// The mesh of an outline: its points lifted to the ground plane and the triangles of its polygon.
class Shape {
public:
    explicit Shape(const Shapes::Points& points) : _points(points) {}
    explicit Shape(std::vector<Platform::Vector3> points) : _points(std::move(points)) {}

    // An invalid outline, or one that does not triangulate, leaves no vertices or no triangles.
    void Process();
    // Process, then a new mesh whose normals all point up.
    std::shared_ptr<Platform::Engine::Mesh> GetMesh();

    std::vector<Platform::Vector3> Vertices;
    std::vector<std::int32_t> Triangles;

private:
    Shapes::Points _points;
};

} // namespace Zelk::Shapes

namespace Zelk::Extensions {

struct ShapeExtensions {
    static Platform::Vector2 ToXZ(const Platform::Vector3& point) { return {point.x, point.z}; }
};

} // namespace Zelk::Extensions
