/*
 * Turns the position of a mesh vertex into a gradient time t, evaluates the gradient there and
 * blends the result into the vertex's colour. ModifyMesh copies the triangle stream, checks that
 * it covers an area and hands it to the painter for the current type. With _modifyVertices on, the
 * painter may first rebuild the mesh from that copy, and colours afterwards so that added vertices
 * are reached too. Setters touch no mesh; they store a value and mark the graphic dirty.
 */
#include "ui/framework/styles/UiAdvancedGradient.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/ui/Graphic.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Zelk {

using Platform::Color;
using Platform::Rect;
using Platform::Ui::UiVertex;
using Platform::Ui::VertexHelper;

namespace {

using AxisSelector = float (*)(const UiVertex&);

float PositionX(const UiVertex& vertex) { return vertex.position.x; }
float PositionY(const UiVertex& vertex) { return vertex.position.y; }

// Made once for every gradient: x for horizontal, y otherwise.
constexpr std::array<AxisSelector, 2> Axes{&PositionX, &PositionY};

constexpr Platform::Color32 White32{255, 255, 255, 255};

// A vertex the gradient adds itself: white, normal of the source, no tangent or extra uvs.
UiVertex AddedVertex(const Platform::Vector3& position, const Platform::Vector3& normal, float u, float v) {
    UiVertex vertex;
    vertex.position = position;
    vertex.normal = normal;
    vertex.tangent = {0.0f, 0.0f, 0.0f, 0.0f};
    vertex.color = White32;
    vertex.uv = {};
    vertex.uv[0] = {u, v, 0.0f, 0.0f};
    return vertex;
}

// The lists hold at most three entries; a rotation keeps them in their vectors' storage.
template <typename T>
void PushFront(std::vector<T>& list, const T& value) {
    list.push_back(value);
    std::rotate(list.begin(), list.end() - 1, list.end());
}

bool Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

Color ToColor(const Platform::Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

Platform::Tween::Gradient UiAdvancedGradient::DefaultGradient() {
    return Platform::Tween::Gradient(
        {Platform::Tween::GradientColorKey{{0.0f, 0.0f, 0.0f, 1.0f}, 0.0f},
         Platform::Tween::GradientColorKey{{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f}},
        {Platform::Tween::GradientAlphaKey{1.0f, 0.0f}, Platform::Tween::GradientAlphaKey{1.0f, 1.0f}});
}

// Also runs from the constructor. Unlike the setters it does not call MarkDirty, so values loaded
// later show at the next mesh rebuild.
void UiAdvancedGradient::Load(const SceneValues& values) {
    _gradientType = values.gradientType;
    _blendMode = values.blendMode;
    _modifyVertices = values.modifyVertices;
    // A zoom of 0 from a scene would divide by zero below.
    _offset = std::clamp(values.offset, MinOffset, MaxOffset);
    _zoom = std::clamp(values.zoom, MinZoom, MaxZoom);
    _effectGradient = values.effectGradient;
}

void UiAdvancedGradient::GradientType(Type value) {
    _gradientType = value;
    MarkDirty();
}

void UiAdvancedGradient::BlendMode(Blend value) {
    _blendMode = value;
    MarkDirty();
}

void UiAdvancedGradient::ModifyVertices(bool value) {
    _modifyVertices = value;
    MarkDirty();
}

void UiAdvancedGradient::Offset(float value) {
    _offset = std::clamp(value, MinOffset, MaxOffset);
    MarkDirty();
}

// Stores at least 0.1, since the painters divide by _zoom: 0 becomes 0.1 and 20 becomes 10.
void UiAdvancedGradient::Zoom(float value) {
    _zoom = std::clamp(value, MinZoom, MaxZoom);
    MarkDirty();
}

void UiAdvancedGradient::EffectGradient(Platform::Tween::Gradient value) {
    _effectGradient = std::move(value);
    MarkDirty();
}

void UiAdvancedGradient::MarkDirty() {
    if (auto* graphic = Owner().GetBehaviour<Platform::Ui::AGraphic>()) graphic->SetVerticesDirty();
}

void UiAdvancedGradient::ModifyMesh(VertexHelper& mesh) {
    if (!IsActiveAndEnabled() || mesh.CurrentVertCount() == 0) return;
    const auto stream = mesh.GetUIVertexStream();
    if (stream.empty()) return;
    // A flat rectangle has nothing to colour across and its scales would divide by zero.
    const Rect bounds = GetBounds(stream);
    if (bounds.width == 0.0f || bounds.height == 0.0f) return;
    switch (_gradientType) {
    case Type::Horizontal:
    case Type::Vertical:
        Linear(stream, mesh);
        break;
    case Type::Radial:
        RadialFan(stream, mesh);
        break;
    case Type::Diamond:
        DiamondFan(stream, mesh);
        break;
    }
}

// t is passed on unclamped and can leave 0 to 1: Linear at zoom 0.5 and offset 0 runs from -0.5 to
// 1.5 across the graphic.
void UiAdvancedGradient::Colour(VertexHelper& mesh, std::size_t index, float t) const {
    UiVertex vertex = mesh.GetVertex(index);
    vertex.color = Platform::Ui::ToColor32(BlendColor(ToColor(vertex.color), _effectGradient.Evaluate(t)));
    mesh.SetVertex(index, vertex);
}

// With offset 0 and zoom 2, zoomOffset is 0.25 and t runs from 0.25 to 0.75, so the middle half of
// the gradient fills the graphic. FindStops computes the same range; change both formulas
// together, or the cuts no longer lie where the keys fall.
void UiAdvancedGradient::Linear(const std::vector<UiVertex>& stream, VertexHelper& mesh) const {
    const Rect bounds = GetBounds(stream);
    const bool horizontal = _gradientType == Type::Horizontal;
    const AxisSelector axis = Axes[horizontal ? 0 : 1];
    const float min = horizontal ? bounds.XMin() : bounds.YMin();
    const float size = horizontal ? bounds.width : bounds.height;
    const float scale = size == 0.0f ? 0.0f : (1.0f / size) / _zoom;
    const float zoomOffset = (1.0f - 1.0f / _zoom) * 0.5f;
    // Has to come before the colouring. Only vertices get colours, so a key at 0.5 between
    // vertices at 0 and 1 would not show without a cut there.
    if (_modifyVertices) SplitTrianglesAtGradientStops(stream, bounds, zoomOffset, mesh);
    const float shift = _offset * (1.0f - zoomOffset) - zoomOffset;
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        Colour(mesh, i, scale * (axis(mesh.GetVertex(i)) - min) - shift);
    }
}

// t is twice the distance from the bounds' centre, each axis scaled by its own size, less the
// offset. At zoom 1 and offset 0 the middle of a side gets 2 * 0.5 = 1 and a rectangle's corner 2
// * 0.707 = 1.41.
void UiAdvancedGradient::RadialFan(const std::vector<UiVertex>& stream, VertexHelper& mesh) const {
    const Rect bounds = GetBounds(stream);
    const float sx = bounds.width == 0.0f ? 0.0f : (1.0f / bounds.width) / _zoom;
    const float sy = bounds.height == 0.0f ? 0.0f : (1.0f / bounds.height) / _zoom;
    const auto centre = bounds.Center();
    const float z0 = stream.front().position.z;
    if (_modifyVertices) {
        mesh.Clear();
        const auto& normal = stream.front().normal;
        for (int i = 0; i < FanSegments; ++i) {
            // Steps of 5.625 degrees in radians: i = 16 gives 90 degrees. The factor 0.015625 is
            // 1/64, so it has to change along with FanSegments to keep the ring evenly closed.
            const float angle = static_cast<float>(i) * 360.0f * 0.015625f * 0.017453292f;
            const float c = std::cos(angle);
            const float s = std::sin(angle);
            // Around the pivot, not the bounds' centre: the assets' rectangles are pivot-centred.
            mesh.AddVert(AddedVertex({c * bounds.width / 2.0f, s * bounds.height / 2.0f, z0}, normal, (c + 1.0f) / 2.0f,
                                     (s + 1.0f) / 2.0f));
        }
        // Added after the rim, so its index is FanSegments, which the triangles below use as their
        // shared corner.
        mesh.AddVert(AddedVertex({centre.x, centre.y, z0}, normal, 0.5f, 0.5f));
        const auto middle = static_cast<std::uint32_t>(FanSegments);
        for (std::uint32_t i = 1; i < middle; ++i) mesh.AddTriangle(i - 1, i, middle);
        mesh.AddTriangle(0, middle - 1, middle);
    }
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        const auto& position = mesh.GetVertex(i).position;
        const float dx = sx * std::fabs(position.x - centre.x);
        const float dy = sy * std::fabs(position.y - centre.y);
        Colour(mesh, i, 2.0f * std::sqrt(dx * dx + dy * dy) - _offset);
    }
}

// t is the distance from the centre over height times zoom, less the offset; width plays no part.
// In a 100 by 100 graphic centred on the origin, at zoom 1 and offset 0, a corner is 70.7 away and
// gets 0.707.
void UiAdvancedGradient::DiamondFan(const std::vector<UiVertex>& stream, VertexHelper& mesh) const {
    const auto count = static_cast<std::uint32_t>(stream.size());
    const Rect bounds = GetBounds(stream);
    const float k = bounds.height == 0.0f ? 0.0f : (1.0f / bounds.height) / _zoom;
    // Both coordinates from the centre's y, as the assets were tuned with: the origin for the
    // pivot-centred rectangles they use.
    const float cy = bounds.Center().y;
    const Platform::Vector3 centre{cy / 2.0f, cy / 2.0f, stream.front().position.z};
    if (_modifyVertices) {
        mesh.Clear();
        for (const auto& vertex : stream) mesh.AddVert(vertex);
        mesh.AddVert(AddedVertex(centre, stream.front().normal, 0.5f, 0.5f));
        for (std::uint32_t i = 1; i < count; ++i) mesh.AddTriangle(i - 1, i, count);
        mesh.AddTriangle(0, count - 1, count);
    }
    for (std::size_t i = 0; i < mesh.CurrentVertCount(); ++i) {
        Colour(mesh, i, k * (mesh.GetVertex(i).position - centre).Magnitude() - _offset);
    }
}

Rect UiAdvancedGradient::GetBounds(const std::vector<UiVertex>& vertices) {
    if (vertices.empty()) throw Platform::Exception("[UiAdvancedGradient] GetBounds of an empty vertex list");
    float xMin = vertices.front().position.x;
    float xMax = xMin;
    float yMin = vertices.front().position.y;
    float yMax = yMin;
    for (const auto& vertex : vertices) {
        xMin = std::min(xMin, vertex.position.x);
        xMax = std::max(xMax, vertex.position.x);
        yMin = std::min(yMin, vertex.position.y);
        yMax = std::max(yMax, vertex.position.y);
    }
    return {xMin, yMin, xMax - xMin, yMax - yMin};
}

// lower and upper are the gradient times at the two ends of the axis. With zoom 2 and offset 0
// they are 0.25 and 0.75, so a key at 0.5 becomes (0.5 - 0.25) * 2 = 0.5, or 50 on an axis from 0
// to 100. Keys on or beyond an end give no stop.
std::vector<float> UiAdvancedGradient::FindStops(float zoomOffset, const Rect& bounds) const {
    const float lower = zoomOffset - (1.0f - zoomOffset) * _offset;
    const float upper = (1.0f - zoomOffset) * (1.0f - _offset);
    std::vector<float> stops;
    auto scan = [&](const auto& keys) {
        for (const auto& key : keys) {
            // Leaving at the first key past the range relies on keys in ascending time.
            if (key.time >= upper) break;
            if (key.time > lower) stops.push_back((key.time - lower) * _zoom);
        }
    };
    scan(_effectGradient.ColorKeys());
    scan(_effectGradient.AlphaKeys());
    const bool vertical = _gradientType == Type::Vertical;
    const float min = vertical ? bounds.YMin() : bounds.XMin();
    const float size = vertical ? bounds.height : bounds.width;
    std::sort(stops.begin(), stops.end());
    std::size_t i = 0;
    while (i < stops.size()) {
        stops[i] = min + size * stops[i];
        // Compares with the last stop kept, already in mesh units: 10, 11 and 12.5 leave 10 and
        // 12.5. After an erase i stays, because the next stop has moved into its place.
        if (i > 0 && std::fabs(stops[i] - stops[i - 1]) < MinStopDistance) {
            stops.erase(stops.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    return stops;
}

std::array<float, 3> UiAdvancedGradient::GetPositions(const std::vector<UiVertex>& vertices, std::size_t index) const {
    const AxisSelector axis = Axes[_gradientType == Type::Horizontal ? 0 : 1];
    VARNHOLT_ASSERT(index + 2 < vertices.size(), "a whole triangle from the index");
    return {axis(vertices[index]), axis(vertices[index + 1]), axis(vertices[index + 2])};
}

// r is how far from p to q the stop lies: between 0 and 100 a stop at 25 gives 0.25, and the other
// coordinate and the uv move by the same share. p and q must differ along the axis, or r divides
// by zero; the splitter pairs a corner below the stop with one at or above it.
UiVertex UiAdvancedGradient::CreateSplitVertex(const UiVertex& p, const UiVertex& q, float stop) const {
    float r = 0.0f;
    Platform::Vector3 position;
    if (_gradientType == Type::Horizontal) {
        r = (p.position.x - stop) / (p.position.x - q.position.x);
        position = {stop, p.position.y - (p.position.y - q.position.y) * r, p.position.z};
    } else {
        r = (p.position.y - stop) / (p.position.y - q.position.y);
        position = {p.position.x - (p.position.x - q.position.x) * r, stop, p.position.z};
    }
    const float u = p.uv[0][0] - (p.uv[0][0] - q.uv[0][0]) * r;
    const float v = p.uv[0][1] - (p.uv[0][1] - q.uv[0][1]) * r;
    return AddedVertex(position, p.normal, u, v);
}

// Takes one triangle at a time through the ascending stops. done holds the corners below the
// current stop, start those passed since the last cut, and split the last cut's two vertices. Each
// cut adds the slice below it; the part above the last cut is closed after the loop. Corners at 0,
// 100, 100 and one stop at 50 give the tip (0, 1, 2), then (1, 3, 4) and (1, 4, 2).
void UiAdvancedGradient::SplitTrianglesAtGradientStops(const std::vector<UiVertex>& vertices, const Rect& bounds,
                                                       float zoomOffset, VertexHelper& mesh) const {
    const auto stops = FindStops(zoomOffset, bounds);
    if (stops.empty()) return;
    mesh.Clear();
    // Triangles wait until every vertex is in: a cut may name one that a later step adds.
    std::vector<std::array<std::int64_t, 3>> triangles;
    auto count = [&mesh] { return static_cast<std::int64_t>(mesh.CurrentVertCount()); };
    const std::size_t n = vertices.size();
    std::vector<int> done;
    std::vector<UiVertex> start;
    std::vector<UiVertex> split;
    done.reserve(3);
    start.reserve(3);
    split.reserve(3);
    for (std::size_t base = 0; n >= 1 && base + 3 <= n; base += 3) {
        const auto p = GetPositions(vertices, base);
        done.clear();
        start.clear();
        split.clear();
        std::size_t prevSplit = 0;
        for (const float s : stops) {
            const std::int64_t c0 = count();
            prevSplit = split.size();
            bool prepended = false;
            for (int j = 0; j < 3; ++j) {
                if (Contains(done, j) || p[j] >= s) continue;
                // The corner whose next one lies past the stop goes first, so the first cut vertex
                // lies on the edge leading out of it and the slice keeps the triangle's winding.
                if (p[(j + 1) % 3] > s) {
                    PushFront(done, j);
                    PushFront(start, vertices[base + j]);
                    prepended = true;
                } else {
                    done.push_back(j);
                    start.push_back(vertices[base + j]);
                }
            }
            if (done.empty()) continue;
            // With all corners below this stop, neither it nor a later one can cut. start keeps
            // the corners passed since the last cut for the code after the loop.
            if (done.size() == 3) break;
            for (const auto& vertex : start) mesh.AddVert(vertex);
            split.clear();
            for (const int k : done) {
                int o = (k + 1) % 3;
                if (p[o] < s) o = (o + 1) % 3;
                split.push_back(CreateSplitVertex(vertices[base + k], vertices[base + o], s));
            }
            // A lone corner below the stop has two cut edges, the second leading back to the
            // corner before it. Two corners give one vertex each, so split ends up with two either
            // way.
            if (split.size() == 1) {
                const int d = done.front();
                split.push_back(CreateSplitVertex(vertices[base + d], vertices[base + (d + 2) % 3], s));
            }
            for (const auto& vertex : split) mesh.AddVert(vertex);
            if (prevSplit < 1) {
                const std::int64_t c = count();
                triangles.push_back({c0, c - 2, c - 1});
                if (start.size() > 1) triangles.push_back({c0, c - 1, c0 + 1});
            } else {
                // c0 - 2 and c0 - 1 are the previous cut's vertices. With no corner in between,
                // the band is a quad: in the first triangle, with corners at 0, 100, 100, stops at
                // 30 and 60 give (1, 3, 4) and (1, 4, 2).
                triangles.push_back({c0 - 2, c0, c0 + 1});
                triangles.push_back({c0 - 2, c0 + 1, c0 - 1});
                if (!start.empty()) {
                    if (prepended) {
                        triangles.push_back({c0 - 2, c0 + 3, c0});
                    } else {
                        triangles.push_back({c0 + 1, c0 + 3, c0 - 1});
                    }
                }
            }
            start.clear();
        }
        if (split.empty()) {
            for (int j = 0; j < 3; ++j) mesh.AddVert(vertices[base + j]);
            const std::int64_t c = count();
            triangles.push_back({c - 3, c - 2, c - 1});
            continue;
        }
        // Gathers the corners past the last stop. One exactly on it is left out, because the last
        // cut already put a vertex there.
        if (start.empty()) {
            const float last = stops.back();
            for (int j = 0; j < 3; ++j) {
                if (Contains(done, j) || !(p[j] > last)) continue;
                if (p[(j + 1) % 3] > last) {
                    PushFront(start, vertices[base + j]);
                } else {
                    start.push_back(vertices[base + j]);
                }
            }
        }
        for (const auto& vertex : start) mesh.AddVert(vertex);
        const std::int64_t c = count();
        if (start.size() >= 2) {
            triangles.push_back({c - 4, c - 2, c - 1});
            triangles.push_back({c - 4, c - 1, c - 3});
        } else if (start.size() == 1) {
            triangles.push_back({c - 3, c - 1, c - 2});
        }
    }
    const std::int64_t vertexCount = count();
    std::size_t dropped = 0;
    for (const auto& triangle : triangles) {
        // Checked against the final count, since an index may point ahead when it is stored.
        // Failing triangles are left out and reported in one warning per call.
        const bool valid = std::all_of(triangle.begin(), triangle.end(),
                                       [vertexCount](std::int64_t index) { return index >= 0 && index < vertexCount; });
        if (!valid) {
            ++dropped;
            continue;
        }
        mesh.AddTriangle(static_cast<std::uint32_t>(triangle[0]), static_cast<std::uint32_t>(triangle[1]),
                         static_cast<std::uint32_t>(triangle[2]));
    }
    if (dropped > 0) {
        D::Warning("[UiAdvancedGradient]", "Dropped", dropped, "triangles naming vertices past", vertexCount);
    }
}

// Alpha is blended like the other channels, so Override replaces it too. Add does not limit its
// sums: 0.75 + 0.5 leaves here as 1.25.
Color UiAdvancedGradient::BlendColor(const Color& vertex, const Color& gradient) const {
    switch (_blendMode) {
    case Blend::Add:
        return {vertex.r + gradient.r, vertex.g + gradient.g, vertex.b + gradient.b, vertex.a + gradient.a};
    case Blend::Multiply:
        return {vertex.r * gradient.r, vertex.g * gradient.g, vertex.b * gradient.b, vertex.a * gradient.a};
    case Blend::Override:
        break;
    }
    return gradient;
}

} // namespace Zelk
