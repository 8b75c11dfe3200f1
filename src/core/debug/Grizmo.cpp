/*
 * Draws graphs with gizmo lines and cubes from data held as columns, where each column has one
 * value per series. A provider supplies the columns from oldest to newest sample or from moving
 * noise, and a layer walks them, turns each GraphValue into a height through the GraphContext and
 * places it by column and series. Providers reuse two column buffers in turn, so a layer may look
 * back one column but no further. The noise and grid mesh helpers serve the random provider and
 * the surface layer.
 */
#include "core/debug/Grizmo.h"

#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Zelk::Extensions::Grizmo {

namespace GrizmoDrawing {

// Truncates toward zero above 0 and goes one lower otherwise, so floor(0) is -1; the noise's cells
// are placed by this rule.
int NoiseFloor(float v) { return v > 0.0f ? static_cast<int>(v) : static_cast<int>(v) - 1; }

// The remainder in 0..255 also for negative cells, where C++'s % would go below 0.
int Wrap256(int v) { return ((v % 256) + 256) % 256; }

// Picks one of eight directions from the low three bits of the hash: bit 4 swaps the axes, bits 1
// and 2 flip the signs. Hash 0 gives dx + 2dy, hash 5 gives 2dx - dy.
float Gradient(int hash, float dx, float dy) {
    const int h = hash & 7;
    const float u = h < 4 ? dx : dy;
    const float v = h < 4 ? dy : dx;
    return ((h & 1) != 0 ? -u : u) + ((h & 2) != 0 ? -2.0f * v : 2.0f * v);
}

// One triangle corner's share of the noise. It fades with the fourth power of 0.5 minus the
// squared distance and is 0 beyond a distance of about 0.707. Without the early return, the even
// power would make far corners count again.
float Corner(int hash, float dx, float dy) {
    const float q = 0.5f - dx * dx - dy * dy;
    if (q < 0.0f) return 0.0f;
    const float q2 = q * q;
    return q2 * q2 * Gradient(hash, dx, dy);
}

// The width of one column. A size of 100 with 50 columns gives 2, so the last column stands at 98,
// one step short of the full width.
float Step(const GraphContext& context) { return context.Size.x / static_cast<float>(context.Data->Length()); }

} // namespace GrizmoDrawing

// An exact value ignores the context; a percentage is a fraction of the graph's height, so 0.5 of
// a height of 200 gives 100. The throw is reached only when Type holds neither kind.
float GraphValue::GetHeight(const GraphContext& context) const {
    switch (Type) {
    case EValue::Exact:
        return Value;
    case EValue::Percentage:
        return Value * context.Size.y;
    }
    throw Platform::Exception("Type: no height for the value kind " + std::to_string(static_cast<std::int32_t>(Type)));
}

float GraphValue::GetWidth(const GraphContext& context) const {
    switch (Type) {
    case EValue::Exact:
        return Value;
    case EValue::Percentage:
        return Value * context.Size.x;
    }
    throw Platform::Exception("Type: no width for the value kind " + std::to_string(static_cast<std::int32_t>(Type)));
}

IGraphDataProvider::ColumnRange IGraphDataProvider::Columns() {
    // Must run before the first column is read: the random provider makes its noise and sizes its
    // buffers here, and its ColumnAt indexes both unchecked.
    BeginColumns();
    return ColumnRange(*this);
}

FixedSizeArrayGraphDataProvider::FixedSizeArrayGraphDataProvider(EValue type) : _type(type) { Clear(); }

void FixedSizeArrayGraphDataProvider::Clear() {
    const auto points = static_cast<std::size_t>(_points);
    _bufferA.assign(points, {});
    _bufferB.assign(points, {});
    // One row of _length samples per point, row after row: 3 points of 100 samples take 300
    // floats.
    _values.assign(points * static_cast<std::size_t>(_length), 0.0f);
    _lastAddIndex.assign(points, 0);
}

// Rebuilds the storage when _points or _length no longer fits it. The rebuild goes through Clear,
// so the samples gathered so far are lost.
void FixedSizeArrayGraphDataProvider::CheckBuffers() {
    const auto points = static_cast<std::size_t>(_points);
    if (_bufferA.size() != points || _bufferB.size() != points || _lastAddIndex.size() != points ||
        _values.size() != points * static_cast<std::size_t>(_length))
        Clear();
}

void FixedSizeArrayGraphDataProvider::Add(int point, float value) {
    if (point < 0 || point >= _points)
        throw Platform::Exception("Point index [" + std::to_string(point) + "] exceeds array size of [" +
                                  std::to_string(_points) + "]!");
    CheckBuffers();
    auto& added = _lastAddIndex[static_cast<std::size_t>(point)];
    // The point's row, then the place in its ring. With a length of 100, point 2 and a count of
    // 105 the slot is 205.
    const auto slot = static_cast<std::size_t>(point * _length + added % _length);
    _values[slot] = value;
    // Only the position in the ring and whether it was filled matter, so the count stays within two
    // rings instead of overflowing after two billion samples.
    ++added;
    // At a length of 100 a count of 200 becomes 100, which still leads to slot 0 of the ring.
    if (static_cast<std::int64_t>(added) >= 2 * static_cast<std::int64_t>(_length)) added -= _length;
}

// Column 0 is the oldest sample and column _length - 1 the newest. With a length of 4 and a count
// of 6, column 0 reads slot 2 and column 3 reads slot 1, the last one written. Until the ring is
// full, the unwritten zeros come first.
std::span<const GraphValue> FixedSizeArrayGraphDataProvider::ColumnAt(int k) {
    // Even and odd columns use different buffers, so the returned view stays intact while the next
    // column is made and is overwritten by the one after that.
    std::vector<GraphValue>& column = k % 2 == 0 ? _bufferA : _bufferB;
    for (int i = 0; i < _points; ++i) {
        const int added = _lastAddIndex[static_cast<std::size_t>(i)];
        column[static_cast<std::size_t>(i)] = {_type,
                                               _values[static_cast<std::size_t>(i * _length + (k + added) % _length)]};
    }
    return column;
}

void RandomGraphDataProvider::BeginColumns() {
    // The series run along the noise's x and the columns along its y. The scale makes the whole
    // length span 1.5 noise units, whatever the number of columns.
    _noise = Noise::Calc2DZeroOne(_offset, _points, _length, 1.5f / static_cast<float>(_length));
    // Moved after the noise is made, so the shift shows from the next pass on; each pass over the
    // columns advances it.
    _offset += _time.DeltaTime() * _speed;
    const auto points = static_cast<std::size_t>(_points);
    if (_bufferA.size() != points) _bufferA.assign(points, {});
    if (_bufferB.size() != points) _bufferB.assign(points, {});
}

std::span<const GraphValue> RandomGraphDataProvider::ColumnAt(int k) {
    std::vector<GraphValue>& column = k % 2 == 0 ? _bufferA : _bufferB;
    // The curve is sampled from 0 up to just below 1 along the columns and scales all series of a
    // column alike.
    const float factor = _curve.Evaluate(static_cast<float>(k) / static_cast<float>(_length));
    for (std::size_t i = 0; i < column.size(); ++i)
        column[i] = {EValue::Percentage, factor * _noise[i][static_cast<std::size_t>(k)]};
    return column;
}

Platform::Color RandomColorProvider::Get(const GraphContext&, int i, float amount) {
    auto found = _colors.find(i);
    // A series gets its random hue on first use and keeps it in _colors, so its colour does not
    // flicker from draw to draw.
    if (found == _colors.end()) found = _colors.emplace(i, _random.Value()).first;
    const float v = std::max(_minimum, (1.0f - _minimum) * amount);
    return Platform::IRandom::HsvToRgb(found->second, 1.0f, v);
}

// The reference permutation of improved Perlin noise, twice in a row.
const std::uint8_t Noise::PermOriginal[512] = {
#define VARNHOLT_NOISE_PERMUTATION                                                                                     \
    151, 160, 137, 91, 90, 15, 131, 13, 201, 95, 96, 53, 194, 233, 7, 225, 140, 36, 103, 30, 69, 142, 8, 99, 37, 240,  \
        21, 10, 23, 190, 6, 148, 247, 120, 234, 75, 0, 26, 197, 62, 94, 252, 219, 203, 117, 35, 11, 32, 57, 177, 33,   \
        88, 237, 149, 56, 87, 174, 20, 125, 136, 171, 168, 68, 175, 74, 165, 71, 134, 139, 48, 27, 166, 77, 146, 158,  \
        231, 83, 111, 229, 122, 60, 211, 133, 230, 220, 105, 92, 41, 55, 46, 245, 40, 244, 102, 143, 54, 65, 25, 63,   \
        161, 1, 216, 80, 73, 209, 76, 132, 187, 208, 89, 18, 169, 200, 196, 135, 130, 116, 188, 159, 86, 164, 100,     \
        109, 198, 173, 186, 3, 64, 52, 217, 226, 250, 124, 123, 5, 202, 38, 147, 118, 126, 255, 82, 85, 212, 207, 206, \
        59, 227, 47, 16, 58, 17, 182, 189, 28, 42, 223, 183, 170, 213, 119, 248, 152, 2, 44, 154, 163, 70, 221, 153,   \
        101, 155, 167, 43, 172, 9, 129, 22, 39, 253, 19, 98, 108, 110, 79, 113, 224, 232, 178, 185, 112, 104, 218,     \
        246, 97, 228, 251, 34, 242, 193, 238, 210, 144, 12, 191, 179, 162, 241, 81, 51, 145, 235, 249, 14, 239, 107,   \
        49, 192, 214, 31, 181, 199, 106, 157, 184, 84, 204, 176, 115, 121, 50, 45, 127, 4, 150, 254, 138, 236, 205,    \
        93, 222, 114, 67, 29, 24, 72, 243, 141, 128, 195, 78, 66, 215, 61, 156, 180
    VARNHOLT_NOISE_PERMUTATION, VARNHOLT_NOISE_PERMUTATION
#undef VARNHOLT_NOISE_PERMUTATION
};

// Two-dimensional simplex noise: finds the triangle around the point and sums the shares of its
// three corners. At (0, 0) both cells are -1 by NoiseFloor's rule, and the third corner falls on
// the point itself, so the result is about 0.
float Noise::Simplex(float x, float y) {
    using namespace GrizmoDrawing;
    const std::uint8_t* perm = PermOriginal;
    // Skews the plane so that the triangles become halves of unit squares and the cell can be
    // found by flooring; t undoes the skew for the cell's origin.
    const float s = (x + y) * 0.36602540f;
    const int i = NoiseFloor(x + s);
    const int j = NoiseFloor(y + s);
    const float t = static_cast<float>(i + j) * 0.21132487f;
    const float x0 = x - (static_cast<float>(i) - t);
    const float y0 = y - (static_cast<float>(j) - t);
    // The diagonal splits the cell in two: with x0 above y0 the middle corner is one step along x,
    // otherwise one step along y.
    const int i1 = x0 > y0 ? 1 : 0;
    const int j1 = x0 > y0 ? 0 : 1;
    const float x1 = x0 - static_cast<float>(i1) + 0.21132487f;
    const float y1 = y0 - static_cast<float>(j1) + 0.21132487f;
    const float x2 = x0 - 1.0f + 0.42264974f;
    const float y2 = y0 - 1.0f + 0.42264974f;
    // Wrapping keeps the lookups inside the doubled table: the largest index is 255 + 1 + 255 =
    // 511, the last of its 512 entries.
    const int ii = Wrap256(i);
    const int jj = Wrap256(j);
    const float n0 = Corner(perm[ii + perm[jj]], x0, y0);
    const float n1 = Corner(perm[ii + i1 + perm[jj + j1]], x1, y1);
    const float n2 = Corner(perm[ii + 1 + perm[jj + 1]], x2, y2);
    return 40.0f * (n0 + n1 + n2);
}

// The result is indexed [x][y], and offset shifts y only, so raising it scrolls the pattern along
// the second index. Noise of -1 becomes 0, 0 becomes 0.5 and 1 becomes 1. A size of 0 or less
// gives an empty result.
std::vector<std::vector<float>> Noise::Calc2DZeroOne(float offset, int width, int height, float scale) {
    if (width <= 0 || height <= 0) return {};
    std::vector<std::vector<float>> result(static_cast<std::size_t>(width),
                                           std::vector<float>(static_cast<std::size_t>(height)));
    for (int x = 0; x < width; ++x) {
        for (int y = 0; y < height; ++y) {
            result[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] =
                0.5f * Simplex(static_cast<float>(x) * scale, static_cast<float>(y) * scale + offset) + 0.5f;
        }
    }
    return result;
}

void AxisGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    gizmos.color(_color);
    gizmos.DrawLine({0, 0, 0}, {context.Size.x, 0, 0});
    gizmos.DrawLine({0, 0, 0}, {0, context.Size.y, 0});
}

void HorizontalLineGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    gizmos.color(_color);
    const float h = _value->Get().GetHeight(context);
    gizmos.DrawLine({0, h, 0}, {context.Size.x, h, 0});
}

void LineGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    const float step = GrizmoDrawing::Step(context);
    std::span<const GraphValue> previous;
    int c = 0;
    for (std::span<const GraphValue> column : context.Data->Columns()) {
        // The first column has nothing to connect to. Later ones read previous at the same series
        // index, so a provider must keep its column size constant during a pass.
        if (c > 0) {
            for (std::size_t i = 0; i < column.size(); ++i) {
                const float older = previous[i].GetHeight(context);
                const float newer = column[i].GetHeight(context);
                const float z = static_cast<float>(i) * _zLength;
                // The segment takes the colour of its newer end.
                gizmos.color(context.Color->Get(context, static_cast<int>(i), newer));
                gizmos.DrawLine({step * static_cast<float>(c - 1), older, z}, {step * static_cast<float>(c), newer, z});
            }
        }
        // Keeps only a view, not the values; it stays good for one more step because the providers
        // alternate their buffers.
        previous = column;
        ++c;
    }
}

void PointGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    const float step = GrizmoDrawing::Step(context);
    int c = 0;
    for (std::span<const GraphValue> column : context.Data->Columns()) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            const float h = column[i].GetHeight(context);
            const Platform::Vector3 p{step * static_cast<float>(c), h, static_cast<float>(i) * _zLength};
            gizmos.color(context.Color->Get(context, static_cast<int>(i), h));
            // Three crossing lines mark the point, each reaching _size to both sides along one
            // axis.
            gizmos.DrawLine(p - Platform::Vector3{_size, 0, 0}, p + Platform::Vector3{_size, 0, 0});
            gizmos.DrawLine(p - Platform::Vector3{0, 0, _size}, p + Platform::Vector3{0, 0, _size});
            gizmos.DrawLine(p - Platform::Vector3{0, _size, 0}, p + Platform::Vector3{0, _size, 0});
        }
        ++c;
    }
}

void SurfaceHeightGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    const float step = GrizmoDrawing::Step(context);
    int c = 0;
    for (std::span<const GraphValue> column : context.Data->Columns()) {
        for (std::size_t i = 0; i < column.size(); ++i) {
            const float h = column[i].GetHeight(context);
            gizmos.color(context.Color->Get(context, static_cast<int>(i), h));
            // Centred at half the height, so the box stands on the zero line: a height of 6 puts
            // the centre at 3 and spans 0 to 6.
            gizmos.DrawCube({step * static_cast<float>(c), h / 2.0f, static_cast<float>(i) * _length},
                            {_length, h, _length});
        }
        ++c;
    }
}

// Builds a flat grid of xSize by ySize cells, with one vertex more than cells along each axis,
// stored row by row. An axis of 0 cells yields vertices but no triangles, and a negative size
// yields a mesh without vertices.
Platform::Engine::Mesh BuildGridMesh(int xSize, int ySize, std::string name) {
    Platform::Engine::Mesh grid;
    grid.name = std::move(name);
    if (xSize < 0 || ySize < 0) return grid;
    // In float, and 0 for an axis without cells, so no size divides by zero.
    const auto fraction = [](int at, int size) {
        return size > 0 ? static_cast<float>(at) / static_cast<float>(size) : 0.0f;
    };
    for (int y = 0; y <= ySize; ++y) {
        for (int x = 0; x <= xSize; ++x) {
            grid.vertices.push_back({static_cast<float>(x), static_cast<float>(y), 0.0f});
            grid.uv.push_back({fraction(x, xSize), fraction(y, ySize)});
            grid.tangents.push_back({1.0f, 0.0f, 0.0f, -1.0f});
        }
    }
    std::vector<std::int32_t> triangles;
    for (int y = 0; y < ySize; ++y) {
        for (int x = 0; x < xSize; ++x) {
            // Each row holds xSize + 1 vertices. In a grid 2 cells wide, the first cell makes the
            // triangles 0, 3, 1 and 1, 3, 4.
            const int v = y * (xSize + 1) + x;
            triangles.insert(triangles.end(), {v, v + xSize + 1, v + 1, v + 1, v + xSize + 1, v + xSize + 2});
        }
    }
    grid.SetTriangles(triangles, 0);
    grid.RecalculateNormals();
    return grid;
}

void SurfaceGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    const int points = context.Data->Points();
    const int length = context.Data->Length();
    // One vertex per series and column, hence one cell fewer on each axis. No points or no length
    // gives -1 and an empty mesh, caught below; a single series gives vertices but no triangles,
    // so no lines appear.
    _mesh = BuildGridMesh(points - 1, length - 1, "Grid");
    if (_mesh.vertices.empty()) return;
    // Vertex (column, height, series), in plain indices: the grid's x is the series, its y the column.
    std::size_t v = 0;
    int c = 0;
    for (std::span<const GraphValue> column : context.Data->Columns()) {
        // The grid's rows are columns of data and its x is the series, so v simply counts up in
        // the order the values arrive. The bound on v keeps surplus values from writing past the
        // mesh.
        for (std::size_t series = 0; series < column.size() && v < _mesh.vertices.size(); ++series, ++v)
            _mesh.vertices[v] = {static_cast<float>(c), column[series].GetHeight(context), static_cast<float>(series)};
        ++c;
    }
    // The normals from BuildGridMesh belong to the flat grid and are outdated once the vertices
    // have moved.
    _mesh.RecalculateNormals();
    const auto triangles = _mesh.GetTriangles(0);
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const auto& p0 = _mesh.vertices[static_cast<std::size_t>(triangles[t])];
        const auto& p1 = _mesh.vertices[static_cast<std::size_t>(triangles[t + 1])];
        const auto& p2 = _mesh.vertices[static_cast<std::size_t>(triangles[t + 2])];
        gizmos.DrawLine(p0, p1);
        gizmos.DrawLine(p1, p2);
        gizmos.DrawLine(p2, p0);
    }
}

void Grid::OnEnable() {
    // An existing mesh is kept, so enabling again builds nothing and does not pick up changed
    // sizes.
    if (mesh) return;
    mesh = std::make_shared<Platform::Engine::Mesh>(BuildGridMesh(xSize, ySize, "Procedural Grid"));
    vertices = mesh->vertices;
    if (auto* filter = Owner().GetBehaviour<Platform::Engine::MeshFilter>()) filter->mesh = mesh;
}

// Finds each series' highest value and stores a label for it in _labels; the gizmos are not used.
void MaximumGraphLayer::Draw(Platform::Engine::Gizmos&, const GraphContext& context) {
    const float step = GrizmoDrawing::Step(context);
    const auto points = static_cast<std::size_t>(context.Data->Points());
    std::vector<float> heights(points, 0.0f);
    std::vector<int> columns(points, 0);
    int c = 0;
    for (std::span<const GraphValue> column : context.Data->Columns()) {
        for (std::size_t i = 0; i < column.size() && i < points; ++i) {
            const float h = column[i].GetHeight(context);
            // Strictly greater, so the first of equal peaks wins: heights 3, 7, 7 put the label at
            // column 1. The search starts from 0, so a series that never rises above it is
            // labelled 0.00 at column 0.
            if (h > heights[i]) {
                heights[i] = h;
                columns[i] = c;
            }
        }
        ++c;
    }
    _labels.clear();
    for (std::size_t i = 0; i < points; ++i) {
        char text[64];
        std::snprintf(text, sizeof text, "%.2f", static_cast<double>(heights[i]));
        _labels.push_back(
            {{step * static_cast<float>(columns[i]), heights[i], _zLength * static_cast<float>(i)}, text});
    }
}

void LegendGraphLayer::Draw(Platform::Engine::Gizmos& gizmos, const GraphContext& context) {
    std::vector<float> newest;
    for (std::span<const GraphValue> column : context.Data->Columns()) {
        // Emptied for every column, so only the last column's heights remain after the loop.
        newest.clear();
        for (const GraphValue& value : column) newest.push_back(value.GetHeight(context));
    }
    for (std::size_t i = 0; i < newest.size(); ++i)
        gizmos.color(context.Color->Get(context, static_cast<int>(i), newest[i]));
}

} // namespace Zelk::Extensions::Grizmo
