#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Platform::Ui {

// One vertex of an interface graphic's mesh, in the graphic's local space.
struct UiVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    std::array<float, 4> tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    std::array<std::array<float, 4>, 4> uv{}; // uv0 to uv3

    friend bool operator==(const UiVertex&, const UiVertex&) = default;
};

// The vertex list a graphic builds on rebuild and its mesh effects rewrite: vertices and
// triangles as triples of vertex indices.
class VertexHelper {
public:
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }
    std::size_t CurrentVertCount() const { return _vertices.size(); }
    std::size_t CurrentIndexCount() const { return _indices.size(); }
    void AddVert(const UiVertex& vertex) { _vertices.push_back(vertex); }
    // Indices must name vertices already added.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    // Four corners in order (bottom-left, top-left, top-right, bottom-right), two triangles.
    void AddUIVertexQuad(const std::array<UiVertex, 4>& quad);
    const UiVertex& GetVertex(std::size_t index) const;
    void SetVertex(std::size_t index, const UiVertex& vertex);
    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    // The mesh unrolled: three vertices per triangle, in triangle order.
    std::vector<UiVertex> GetUIVertexStream() const;
    // Replaces the mesh with a stream of three vertices per triangle.
    void AddUIVertexTriangleStream(const std::vector<UiVertex>& stream);

private:
    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
};

// A behaviour beside a graphic that rewrites its mesh each time the graphic rebuilds it, in the
// order the behaviours are attached.
class IMeshModifier {
public:
    virtual void ModifyMesh(VertexHelper& mesh) = 0;

protected:
    ~IMeshModifier() = default;
};

Color32 ToColor32(const Color& color);

} // namespace Platform::Ui
