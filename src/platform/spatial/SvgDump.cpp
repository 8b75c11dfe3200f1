/*
 * Collects boxes and triangles as flat 2D points and turns them into SVG text sized to fit them.
 * Shapes are only appended as they come in, and the view box and markup are worked out afresh
 * whenever the text is asked for, so later shapes paint over earlier ones. Mesh drawing feeds its
 * triangles through the same collector, taking either UVs or projected vertices, and ends in the
 * same file write.
 */
#include "platform/spatial/SvgDump.h"

#include "platform/engine/Files.h"

#include <algorithm>
#include <cstdio>
#include <limits>

namespace Platform::Spatial {

namespace {

Vector2 Project(const Vector3& point, EProjection projection) {
    return projection == EProjection::Xz ? Vector2{point.x, point.z} : Vector2{point.x, point.y};
}

// Keeps four significant digits, not four decimals: 12.3456 becomes "12.35" and 123456 becomes
// "1.235e+05".
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4g", static_cast<double>(value));
    return text;
}

} // namespace

// Dropping one axis keeps the corners in order, so the first stored point is still the least. Text
// relies on that order for a width and height that are not negative.
void SvgDrawing::AddBox(const Bounds& bounds, EProjection projection, std::string_view styleClass) {
    _shapes.push_back(
        {{Project(bounds.Min(), projection), Project(bounds.Max(), projection)}, std::string(styleClass)});
}

void SvgDrawing::AddTriangle(const Vector2& a, const Vector2& b, const Vector2& c, std::string_view styleClass) {
    _shapes.push_back({{a, b, c}, std::string(styleClass)});
}

std::string SvgDrawing::Text() const {
    // The limits start inverted so that the first point replaces all four. lowest() is needed
    // because min() of a float is the smallest positive value, which would hide negative
    // coordinates.
    float left = std::numeric_limits<float>::max();
    float bottom = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float top = std::numeric_limits<float>::lowest();
    for (const Shape& shape : _shapes) {
        for (const Vector2& p : shape.points) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            bottom = std::min(bottom, p.y);
            top = std::max(top, p.y);
        }
    }
    if (_shapes.empty()) left = bottom = right = top = 0.0f;
    // Five percent of the longer side, which counts as at least 1 so that a single point still
    // gets a view box with area. A 10 by 4 drawing gets a margin of 0.5 and a view 11 wide and 5
    // high.
    const float margin = std::max({right - left, top - bottom, 1.0f}) * 0.05f;
    // The picture's y grows downwards: the second axis is mirrored so that +z (or +y) points up.
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    text += "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" + Number(left - margin) + " " +
            Number(-top - margin) + " " + Number(right - left + 2 * margin) + " " + Number(top - bottom + 2 * margin) +
            "\">\n";
    text += "<style>.node{fill:none;stroke:#888;stroke-width:0.02}.object{fill:#4a90d9;fill-opacity:0.3;"
            "stroke:#1b4f8a;stroke-width:0.03}.triangle{fill:#e8a33d;fill-opacity:0.3;stroke:#7a4d0b;"
            "stroke-width:0.01}</style>\n";
    for (const Shape& shape : _shapes) {
        // The number of points alone tells a box from a polygon.
        if (shape.points.size() == 2) {
            const Vector2 low = shape.points[0];
            const Vector2 high = shape.points[1];
            // After mirroring, the high corner becomes the rectangle's upper edge: a box from y 1
            // to 3 starts at -3 with height 2.
            text += "<rect class=\"" + shape.styleClass + "\" x=\"" + Number(low.x) + "\" y=\"" + Number(-high.y) +
                    "\" width=\"" + Number(high.x - low.x) + "\" height=\"" + Number(high.y - low.y) + "\"/>\n";
        } else {
            text += "<polygon class=\"" + shape.styleClass + "\" points=\"";
            for (std::size_t i = 0; i < shape.points.size(); ++i) {
                if (i > 0) text += ' ';
                text += Number(shape.points[i].x) + "," + Number(-shape.points[i].y);
            }
            text += "\"/>\n";
        }
    }
    text += "</svg>\n";
    return text;
}

Platform::Result<> SvgDrawing::Write(const std::filesystem::path& path) const {
    return Engine::Files::WriteAtomically(path, Text());
}

Platform::Result<> WriteMeshSvg(const Engine::Mesh& mesh, EMeshView view, const std::filesystem::path& path) {
    // With equal sizes, the index check against the vertices below also covers the UVs.
    if (view == EMeshView::Uv && mesh.uv.size() != mesh.vertices.size())
        return Platform::Fail("the mesh \"" + mesh.name + "\" has no UV per vertex to draw");
    SvgDrawing drawing;
    const auto at = [&](std::int32_t index) {
        const auto i = static_cast<std::size_t>(index);
        if (view == EMeshView::Uv) return mesh.uv[i];
        return Project(mesh.vertices[i], view == EMeshView::Xz ? EProjection::Xz : EProjection::Xy);
    };
    // Adding to t avoids unsigned wraparound on short lists; leftover indices are ignored, so 7
    // indices give two triangles.
    for (std::size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
        const std::int32_t a = mesh.triangles[t];
        const std::int32_t b = mesh.triangles[t + 1];
        const std::int32_t c = mesh.triangles[t + 2];
        const auto valid = [&](std::int32_t index) {
            return index >= 0 && static_cast<std::size_t>(index) < mesh.vertices.size();
        };
        // Must come before at(), which indexes unchecked. One bad index drops its triangle and the
        // rest are still drawn.
        if (!valid(a) || !valid(b) || !valid(c)) continue;
        drawing.AddTriangle(at(a), at(b), at(c), "triangle");
    }
    return drawing.Write(path);
}

} // namespace Platform::Spatial
