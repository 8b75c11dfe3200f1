#pragma once

#include "platform/core/Result.h"
#include "platform/engine/Mesh.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vector2.h"
#include "platform/spatial/LooseOctree.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Spatial {

// The plane a debug picture looks at: seen from above (x right, z up) or from the front (x, y).
enum class EProjection { Xz, Xy };

// What a mesh picture shows: its triangles laid out by UV0, or seen on a plane.
enum class EMeshView { Uv, Xz, Xy };

// A debug picture of boxes and triangles, written as an SVG file. Only tests and tools draw one.
class SvgDrawing {
public:
    // A box seen on the plane; the class names its style ("node" or "object").
    void AddBox(const Bounds& bounds, EProjection projection, std::string_view styleClass);
    void AddTriangle(const Vector2& a, const Vector2& b, const Vector2& c, std::string_view styleClass);

    std::string Text() const;
    // Through the atomic write, so a picture is whole or absent.
    Platform::Result<> Write(const std::filesystem::path& path) const;

private:
    struct Shape {
        std::vector<Vector2> points; // two for a box (least, most corner), three for a triangle
        std::string styleClass;
    };
    std::vector<Shape> _shapes;
};

// The octree's nodes and its objects' boxes, projected on the plane.
template <typename T, typename THash, typename TEqual>
Platform::Result<> WriteOctreeSvg(const LooseOctree<T, THash, TEqual>& octree, EProjection projection,
                                  const std::filesystem::path& path) {
    SvgDrawing drawing;
    octree.ForEachNode([&](const Bounds& node, int) { drawing.AddBox(node, projection, "node"); });
    octree.ForEachObject([&](const T&, const Bounds& box) { drawing.AddBox(box, projection, "object"); });
    return drawing.Write(path);
}

Platform::Result<> WriteMeshSvg(const Engine::Mesh& mesh, EMeshView view, const std::filesystem::path& path);

} // namespace Platform::Spatial
