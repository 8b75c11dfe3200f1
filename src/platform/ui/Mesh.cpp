/*
 * Builds triangle meshes from a vertex list and an index list in which each three entries form a
 * triangle, converts them to and from a flat stream, and turns float colours into bytes.
 */
#include "platform/ui/Mesh.h"

#include "platform/core/Exception.h"

#include <cmath>
#include <string>

namespace Platform::Ui {

void VertexHelper::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto count = _vertices.size();
    // Checked before the insert, so a refused triangle leaves the indices untouched. With 4
    // vertices the highest index allowed is 3.
    if (a >= count || b >= count || c >= count) {
        throw Exception("[VertexHelper] A triangle names a vertex past " + std::to_string(count));
    }
    _indices.insert(_indices.end(), {a, b, c});
}

// Corners are expected in order around the quad; both triangles share the edge from the first to
// the third.
void VertexHelper::AddUIVertexQuad(const std::array<UiVertex, 4>& quad) {
    const auto start = static_cast<std::uint32_t>(_vertices.size());
    for (const auto& vertex : quad) _vertices.push_back(vertex);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

const UiVertex& VertexHelper::GetVertex(std::size_t index) const {
    if (index >= _vertices.size()) throw Exception("[VertexHelper] No vertex " + std::to_string(index));
    return _vertices[index];
}

void VertexHelper::SetVertex(std::size_t index, const UiVertex& vertex) {
    if (index >= _vertices.size()) throw Exception("[VertexHelper] No vertex " + std::to_string(index));
    _vertices[index] = vertex;
}

// Shared vertices are repeated, so one quad of 4 vertices and 6 indices yields 6 entries.
std::vector<UiVertex> VertexHelper::GetUIVertexStream() const {
    std::vector<UiVertex> stream;
    stream.reserve(_indices.size());
    for (auto index : _indices) stream.push_back(_vertices[index]);
    return stream;
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UiVertex>& stream) {
    // Tested before Clear, so a refused stream leaves the present mesh as it was.
    if (stream.size() % 3 != 0) throw Exception("[VertexHelper] A triangle stream of " + std::to_string(stream.size()));
    Clear();
    _vertices = stream;
    _indices.reserve(stream.size());
    // Each vertex gets its own index, so sharing is not restored: a quad sent through the stream
    // comes back with 6 vertices.
    for (std::uint32_t i = 0; i < stream.size(); ++i) _indices.push_back(i);
}

Color32 ToColor32(const Color& color) {
    auto channel = [](float value) {
        // Clamped so the cast stays within a byte: 1.2 gives 255.
        const float clamped = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value);
        return static_cast<std::uint8_t>(std::nearbyint(clamped * 255.0f)); // ties to even
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace Platform::Ui
