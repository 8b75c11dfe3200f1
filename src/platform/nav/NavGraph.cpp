/*
 * Builds a Detour navmesh tile by tile from baked and live triangles, and answers nearest-point,
 * area and line-cast questions on it. BuildAll and BuildTiles both run EnsureMesh, then Rebuild,
 * then Resize, which refits the query object and the scratch buffers and has Reindex lay a flat
 * grid over the polygons. Resize also zeroes the area numbers, so RecomputeAreas has to follow a
 * build before areas are used. The const searches write to shared scratch members, so calls on one
 * graph must not overlap.
 */
#include "platform/nav/NavGraph.h"

#include "platform/core/Exception.h"
#include "platform/nav/NavTileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Platform::Nav {

namespace {

// A cast that gets at least 0.9999 of the way counts as clear; on a cast of 100 units that
// forgives the last 0.01.
constexpr float ClearEpsilon = 1e-4f;
// Node bounds are widened by this, so a closest point Detour rounds a little past a corner still
// lies inside them and a bound never claims more distance than there is.
constexpr float IndexSlack = 1e-3f;
// Cells per indexed node: a few nodes per cell keeps both the ring walk and the cells short.
constexpr float NodesPerCell = 1.0f;
// Longest side of the grid in cells, so a long thin graph can't ask for a huge row of tiny ones.
constexpr std::int32_t MaxGridSide = 4096;

Vector3 ToVector(const float* v) { return {v[0], v[1], v[2]}; }

// Collects the references Detour finds in a box, with no cap on their number.
class RefCollector final : public dtPolyQuery {
public:
    // Clearing keeps the vector's capacity for the next search. Detour hands the references over
    // in batches, which is why process appends.
    explicit RefCollector(std::vector<dtPolyRef>& refs) : _refs(refs) { _refs.clear(); }
    void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
        _refs.insert(_refs.end(), refs, refs + count);
    }

private:
    std::vector<dtPolyRef>& _refs;
};

} // namespace

// The graph starts with no mesh and no query; the first build makes both. They are freed through
// Detour's own functions, as Detour's allocator made them.
NavGraph::NavGraph(std::int32_t index, NavSettings settings)
    : _index(index), _settings(settings), _mesh(nullptr, dtFreeNavMesh), _query(nullptr, dtFreeNavMeshQuery),
      _filter(std::make_unique<dtQueryFilter>()) {}

NavGraph::~NavGraph() = default;

// Takes effect at the next build, where EnsureMesh sees the difference. Until then the old mesh
// goes on answering, described by _meshSettings.
void NavGraph::Settings(const NavSettings& settings) { _settings = settings; }

dtNavMesh& NavGraph::Mesh() const {
    if (!_mesh) throw Exception("[NavGraph] The graph has not been built");
    return *_mesh;
}

dtNavMeshQuery& NavGraph::Query() const {
    if (!_query) throw Exception("[NavGraph] The graph has not been built");
    return *_query;
}

const dtQueryFilter& NavGraph::Filter() const { return *_filter; }

// Keeps the present mesh while the settings are equal. Detour fixes the tile size and limits at
// init, so other settings need a new, empty mesh. The old one is replaced only once the new one
// has initialised, so a refusal leaves the graph as it was.
Platform::Result<> NavGraph::EnsureMesh() {
    if (_mesh && _meshSettings == _settings) return {};
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    dtNavMeshParams params{};
    params.orig[0] = params.orig[1] = params.orig[2] = 0.0f;
    params.tileWidth = params.tileHeight = _settings.TileWorldSize();
    params.maxTiles = _settings.maxTiles;
    params.maxPolys = _settings.maxPolysPerTile;
    if (!mesh || dtStatusFailed(mesh->init(&params))) return Platform::Fail("Detour refused the mesh settings");
    // The query points into the old mesh, so it goes before that mesh is freed. Resize makes
    // another.
    _query.reset();
    _mesh = std::move(mesh);
    _meshSettings = _settings;
    _queryNodes = 0;
    // One list per tile slot, indexed by slot number; Resize gives each its length.
    _areas.assign(static_cast<std::size_t>(_settings.maxTiles), {});
    // Handles made earlier carry the old number, so IsValid turns them down even if the new mesh
    // happens to use the same reference.
    ++_generation;
    return {};
}

std::size_t NavGraph::TileCount() const {
    if (!_mesh) return 0;
    std::size_t count = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        // A slot without a header is free.
        if (mesh.getTile(i)->header) ++count;
    }
    return count;
}

// Gives the tiles a change inside the box can affect, as lowest x, lowest z, highest x, highest z.
// A tile's build looks a border past its own edge, so the box grows by that border. With tiles of
// 32 and a border of 2, x from 33 to 60 becomes 31 to 62, which is tiles 0 to 1. floor, unlike a
// cast, sends -1 to tile -1 and not to 0; the mesh origin is zero, so no offset is needed.
void NavGraph::TileRange(const Physics::Bounds& box, std::array<std::int32_t, 4>& range) const {
    const float tile = _settings.TileWorldSize();
    const float border = static_cast<float>(_settings.BorderCells()) * _settings.cellSize;
    const Vector3 low = box.Min();
    const Vector3 high = box.Max();
    range = {static_cast<std::int32_t>(std::floor((low.x - border) / tile)),
             static_cast<std::int32_t>(std::floor((low.z - border) / tile)),
             static_cast<std::int32_t>(std::floor((high.x + border) / tile)),
             static_cast<std::int32_t>(std::floor((high.z + border) / tile))};
}

// Empties the mesh before filling it, because Rebuild clears only its own rectangle: tiles outside
// the new extent would otherwise stay behind. With no vertices at all the result is an empty graph
// and a success.
Platform::Result<> NavGraph::BuildAll(const NavSources& live) {
    if (auto mesh = EnsureMesh(); !mesh) return mesh;
    for (int i = 0; i < _mesh->getMaxTiles(); ++i) {
        // The cast picks the const getTile; Detour keeps the other overload private.
        const dtMeshTile* tile = static_cast<const dtNavMesh&>(*_mesh).getTile(i);
        // The mesh owns the tile's data and frees it here. Removal also changes the slot's salt,
        // so references into the old tile stop being valid.
        if (tile->header) _mesh->removeTile(_mesh->getTileRef(tile), nullptr, nullptr);
    }
    // Tiles over everything the sources hold.
    bool any = false;
    Vector3 low;
    Vector3 high;
    const SourceMesh* meshes[] = {&_baked, &live.mesh};
    for (const SourceMesh* mesh : meshes) {
        for (std::size_t i = 0; i + 2 < mesh->vertices.size(); i += 3) {
            const Vector3 v{mesh->vertices[i], mesh->vertices[i + 1], mesh->vertices[i + 2]};
            // The first vertex sets both ends, so no made-up starting value can stretch the box.
            low = any ? Vector3{std::min(low.x, v.x), std::min(low.y, v.y), std::min(low.z, v.z)} : v;
            high = any ? Vector3{std::max(high.x, v.x), std::max(high.y, v.y), std::max(high.z, v.z)} : v;
            any = true;
        }
    }
    Platform::Result<> built;
    if (any) {
        std::array<std::int32_t, 4> range{};
        TileRange({(low + high) * 0.5f, (high - low) * 0.5f}, range);
        built = Rebuild({{range[0], range[1]}, {range[2], range[3]}}, live);
    }
    // Runs after a failed Rebuild as well: tiles have gone and others may have come in, and the
    // index, area lists and node pool must match what the mesh holds now.
    Resize();
    return built;
}

// Rebuilds only the tiles the box touches and leaves the rest of the mesh alone. If the settings
// have changed, EnsureMesh has just started an empty mesh, so nothing outside the box is filled
// until BuildAll runs.
Platform::Result<> NavGraph::BuildTiles(const Physics::Bounds& box, const NavSources& live) {
    if (auto mesh = EnsureMesh(); !mesh) return mesh;
    std::array<std::int32_t, 4> range{};
    TileRange(box, range);
    auto built = Rebuild({{range[0], range[1]}, {range[2], range[3]}}, live);
    Resize();
    return built;
}

// tiles holds the lowest and the highest tile of the rectangle to rebuild.
Platform::Result<> NavGraph::Rebuild(const std::vector<std::array<std::int32_t, 2>>& tiles, const NavSources& live) {
    // 64-bit, since the difference of two far-apart 32-bit tile numbers could overflow.
    const std::int64_t x0 = tiles[0][0];
    const std::int64_t z0 = tiles[0][1];
    const std::int64_t width = std::int64_t{tiles[1][0]} - x0 + 1;
    const std::int64_t depth = std::int64_t{tiles[1][1]} - z0 + 1;
    if (width <= 0 || depth <= 0) return {};
    // The rectangle may be larger than the mesh's capacity, because tiles with nothing in them
    // take no slot. With maxTiles 256 the cap is 1024: 32 by 32 passes, 33 by 32 fails. The test
    // stands before the buckets are allocated and before any tile of the rectangle is removed.
    if (width * depth > std::int64_t{_settings.maxTiles} * 4)
        return Platform::Fail("the sources span " + std::to_string(width * depth) +
                              " tiles, more than the graph holds");
    // A copy, so the live triangles are added for this build only and _baked stays as it is.
    SourceMesh mesh = _baked;
    mesh.Append(live.mesh);

    // Each triangle goes to the tiles whose build (with its border) it reaches.
    const float tile = _settings.TileWorldSize();
    const float border = static_cast<float>(_settings.BorderCells()) * _settings.cellSize;
    std::vector<std::vector<std::int32_t>> buckets(static_cast<std::size_t>(width * depth));
    for (std::int32_t t = 0; t < mesh.TriangleCount(); ++t) {
        float lowX = FLT_MAX;
        float lowZ = FLT_MAX;
        float highX = -FLT_MAX;
        float highZ = -FLT_MAX;
        for (int k = 0; k < 3; ++k) {
            const float* v =
                &mesh.vertices[static_cast<std::size_t>(mesh.triangles[static_cast<std::size_t>(t) * 3 + k]) * 3];
            lowX = std::min(lowX, v[0]);
            highX = std::max(highX, v[0]);
            lowZ = std::min(lowZ, v[2]);
            highZ = std::max(highZ, v[2]);
        }
        // Clamping to the rectangle drops triangles that miss it: with tiles 0 to 1 to rebuild, a
        // triangle reaching tiles 5 to 6 gets from 5 and to 1, and the loops below don't run.
        const auto fromX = std::max<std::int64_t>(x0, static_cast<std::int64_t>(std::floor((lowX - border) / tile)));
        const auto toX =
            std::min<std::int64_t>(x0 + width - 1, static_cast<std::int64_t>(std::floor((highX + border) / tile)));
        const auto fromZ = std::max<std::int64_t>(z0, static_cast<std::int64_t>(std::floor((lowZ - border) / tile)));
        const auto toZ =
            std::min<std::int64_t>(z0 + depth - 1, static_cast<std::int64_t>(std::floor((highZ + border) / tile)));
        for (std::int64_t z = fromZ; z <= toZ; ++z) {
            for (std::int64_t x = fromX; x <= toX; ++x) {
                buckets[static_cast<std::size_t>((z - z0) * width + (x - x0))].push_back(t);
            }
        }
    }

    NavTileBuilder builder(_settings);
    // A failed tile does not stop the others; the last failure is the one reported.
    std::string error;
    for (std::int64_t z = 0; z < depth; ++z) {
        for (std::int64_t x = 0; x < width; ++x) {
            const auto tileX = static_cast<std::int32_t>(x0 + x);
            const auto tileZ = static_cast<std::int32_t>(z0 + z);
            // Detour refuses a tile where one already stands, so the old one goes first. If the
            // build then fails or yields nothing, the place stays empty rather than keeping
            // outdated ground.
            if (const dtMeshTile* old = static_cast<const dtNavMesh&>(*_mesh).getTileAt(tileX, tileZ, 0)) {
                _mesh->removeTile(_mesh->getTileRef(old), nullptr, nullptr);
            }
            TileData data;
            const Platform::Result<> built =
                builder.Build(tileX, tileZ, mesh, buckets[static_cast<std::size_t>(z * width + x)], live, data);
            if (!built) {
                error = "tile (" + std::to_string(tileX) + ", " + std::to_string(tileZ) + "): " + built.Error();
                continue;
            }
            // Success without data: there is nothing to add here.
            if (!data.data) continue;
            // The flag passes ownership of the data to the mesh, but only when addTile succeeds.
            // On failure the data is still ours, so Release must come after the status check.
            const dtStatus status = _mesh->addTile(data.data, data.size, DT_TILE_FREE_DATA, 0, nullptr);
            if (dtStatusFailed(status)) {
                error =
                    "tile (" + std::to_string(tileX) + ", " + std::to_string(tileZ) + "): Detour has no room for it";
                continue;
            }
            data.Release(); // the mesh frees it now
        }
    }
    if (!error.empty()) return Platform::Fail(std::move(error));
    return {};
}

void NavGraph::Resize() {
    _polygonCount = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        // Zero means not numbered yet. All tiles are reset, not just the rebuilt ones, because one
        // new tile can join or split areas far away.
        _areas[static_cast<std::size_t>(i)].assign(tile->header ? static_cast<std::size_t>(tile->header->polyCount) : 0,
                                                   0u);
        if (tile->header) _polygonCount += static_cast<std::size_t>(tile->header->polyCount);
    }
    // The node pool covers every polygon, so a search runs out only when a setting says so.
    const int nodes = _settings.maxSearchNodes > 0
                          ? _settings.maxSearchNodes
                          : static_cast<int>(std::clamp<std::size_t>(_polygonCount + 1, 64, 65535));
    if (!_query || nodes != _queryNodes) {
        if (!_query) _query.reset(dtAllocNavMeshQuery());
        // The count is stored only on success, so a failed init is tried again at the next Resize.
        if (_query && dtStatusSucceed(_query->init(_mesh.get(), nodes))) _queryNodes = nodes;
    }
    // Room for every polygon of the graph, so a cast's path isn't cut short and its last entry is
    // where it stopped. One slot at least keeps the pointer usable on an empty graph.
    _castPath.resize(std::max<std::size_t>(_polygonCount, 1));
    Reindex();
}

// Copies the bounds, outline and reference of each searchable polygon into _indexed and files it
// under every grid cell its bounds touch. The entries name tile slots and polygon numbers, so they
// are good only until the tiles change next.
void NavGraph::Reindex() {
    _indexed.clear();
    _cellStarts.clear();
    _cellNodes.clear();
    _columns = _rows = 0;
    const dtNavMesh& mesh = *_mesh;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile->header) continue;
        const dtPolyRef base = mesh.getPolyRefBase(tile);
        for (int p = 0; p < tile->header->polyCount; ++p) {
            const dtPoly& poly = tile->polys[p];
            // A reference is the tile's base with the polygon number in its lowest bits.
            const dtPolyRef ref = base | static_cast<dtPolyRef>(p);
            // What a box query can never return is no answer here either (the filter's test, which
            // Detour keeps out of its library).
            const bool passes =
                (poly.flags & _filter->getIncludeFlags()) != 0 && (poly.flags & _filter->getExcludeFlags()) == 0;
            if (poly.getType() == DT_POLYTYPE_OFFMESH_CONNECTION || !passes) continue;
            IndexedNode node;
            // Starts inside out, so the first vertex sets both ends.
            node.low = {FLT_MAX, FLT_MAX, FLT_MAX};
            node.high = {-FLT_MAX, -FLT_MAX, -FLT_MAX};
            auto widen = [&node](const float* v) {
                for (std::size_t c = 0; c < 3; ++c) {
                    node.low[c] = std::min(node.low[c], v[c]);
                    node.high[c] = std::max(node.high[c], v[c]);
                }
            };
            for (int k = 0; k < poly.vertCount; ++k) {
                const float* v = &tile->verts[poly.verts[k] * 3];
                widen(v);
                // Only x and z are kept: FootprintGapSquared works seen from above and takes the
                // height from the bounds.
                node.outline[static_cast<std::size_t>(k)] = {v[0], v[2]};
            }
            node.corners = poly.vertCount;
            // The closest point takes its height from the detail surface, which may bulge past
            // the polygon's corners.
            if (tile->detailMeshes) {
                const dtPolyDetail& detail = tile->detailMeshes[p];
                for (unsigned int k = 0; k < detail.vertCount; ++k)
                    widen(&tile->detailVerts[(detail.vertBase + k) * 3]);
            }
            for (std::size_t c = 0; c < 3; ++c) {
                node.low[c] -= IndexSlack;
                node.high[c] += IndexSlack;
            }
            node.ref = ref;
            node.tile = static_cast<std::uint32_t>(i);
            node.polygon = static_cast<std::uint32_t>(p);
            node.order = Order(ref);
            _indexed.push_back(node);
        }
    }
    // Marks and stamp both start at 0, and NearestWithin raises the stamp before it looks, so no
    // node seems visited at first.
    _visited.assign(_indexed.size(), 0u);
    _stamp = 0;
    _ranked.clear();
    _ranked.reserve(_indexed.size());
    // The grid keeps zero columns and rows; NearestWithin returns on an empty index before it
    // reads them.
    if (_indexed.empty()) return;

    float lowX = FLT_MAX;
    float lowZ = FLT_MAX;
    float highX = -FLT_MAX;
    float highZ = -FLT_MAX;
    for (const IndexedNode& node : _indexed) {
        lowX = std::min(lowX, node.low[0]);
        lowZ = std::min(lowZ, node.low[2]);
        highX = std::max(highX, node.high[0]);
        highZ = std::max(highZ, node.high[2]);
    }
    const float width = std::max(highX - lowX, IndexSlack);
    const float depth = std::max(highZ - lowZ, IndexSlack);
    const float cells = std::max(1.0f, static_cast<float>(_indexed.size()) / NodesPerCell);
    // Picks the cell whose area is one node's share. 400 nodes over 100 by 100 give sqrt(10000 /
    // 400) = 5, so about 21 cells a side. For 1000 nodes on a strip of 10000 by 0.1 the share
    // gives 1, but the limit on the side wins with 10000 / 4096, about 2.44.
    _cellSize = std::max({std::sqrt(width * depth / cells), width / MaxGridSide, depth / MaxGridSide, IndexSlack});
    _gridX = lowX;
    _gridZ = lowZ;
    _columns = std::clamp(static_cast<std::int32_t>(width / _cellSize) + 1, 1, MaxGridSide);
    _rows = std::clamp(static_cast<std::int32_t>(depth / _cellSize) + 1, 1, MaxGridSide);

    // Clamped, since rounding can put the outermost bounds just off the grid.
    auto cellRange = [this](const IndexedNode& node) {
        auto column = [this](float x) {
            return std::clamp(static_cast<std::int32_t>(std::floor((x - _gridX) / _cellSize)), 0, _columns - 1);
        };
        auto row = [this](float z) {
            return std::clamp(static_cast<std::int32_t>(std::floor((z - _gridZ) / _cellSize)), 0, _rows - 1);
        };
        return std::array<std::int32_t, 4>{column(node.low[0]), row(node.low[2]), column(node.high[0]),
                                           row(node.high[2])};
    };
    // Counted first, then filled: one flat list of nodes per cell.
    const auto cellCount = static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows);
    // Counts go one place past their cell, which lets the running sum turn them into start
    // positions without a second array.
    _cellStarts.assign(cellCount + 1, 0u);
    for (const IndexedNode& node : _indexed) {
        const auto r = cellRange(node);
        for (std::int32_t z = r[1]; z <= r[3]; ++z)
            for (std::int32_t x = r[0]; x <= r[2]; ++x)
                ++_cellStarts[static_cast<std::size_t>(z) * static_cast<std::size_t>(_columns) +
                              static_cast<std::size_t>(x) + 1];
    }
    // Counts of 2, 0 and 3 become starts 0, 2, 2, 5: cell 1 is empty and cell 2 owns entries 2 to
    // 4. The extra last entry closes the last cell.
    for (std::size_t c = 0; c < cellCount; ++c) _cellStarts[c + 1] += _cellStarts[c];
    _cellNodes.assign(_cellStarts.back(), 0u);
    // A moving write position per cell, copied so that _cellStarts itself stays put.
    std::vector<std::uint32_t> fill(_cellStarts.begin(), _cellStarts.end() - 1);
    for (std::size_t n = 0; n < _indexed.size(); ++n) {
        const auto r = cellRange(_indexed[n]);
        for (std::int32_t z = r[1]; z <= r[3]; ++z)
            for (std::int32_t x = r[0]; x <= r[2]; ++x)
                _cellNodes[fill[static_cast<std::size_t>(z) * static_cast<std::size_t>(_columns) +
                                static_cast<std::size_t>(x)]++] = static_cast<std::uint32_t>(n);
    }
}

// Floods along Detour's links from each unnumbered polygon, so all it reaches, across tile borders
// too, shares one number counted from 1. It relies on the zeros Resize wrote: polygons that
// already have a number are skipped, so running it again without a build changes nothing. The
// numbers follow slot order and hold only until the next build.
void NavGraph::RecomputeAreas() {
    if (!_mesh) return;
    const dtNavMesh& mesh = *_mesh;
    std::uint32_t next = 0;
    std::vector<dtPolyRef> open;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            if (_areas[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] != 0) continue;
            const std::uint32_t area = ++next;
            _areas[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] = area;
            open.assign(1, mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p));
            while (!open.empty()) {
                const dtPolyRef ref = open.back();
                open.pop_back();
                const dtMeshTile* at = nullptr;
                const dtPoly* poly = nullptr;
                if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &at, &poly))) continue;
                for (unsigned int link = poly->firstLink; link != DT_NULL_LINK; link = at->links[link].next) {
                    const dtPolyRef neighbour = at->links[link].ref;
                    unsigned int salt = 0;
                    unsigned int it = 0;
                    unsigned int ip = 0;
                    mesh.decodePolyId(neighbour, salt, it, ip);
                    // Marked when pushed, not when popped, so a polygon with several marked
                    // neighbours enters the list once.
                    std::uint32_t& mark = _areas[it][ip];
                    if (mark == 0) {
                        mark = area;
                        open.push_back(neighbour);
                    }
                }
            }
        }
    }
}

// The generation rejects handles from a replaced mesh; Detour's own check of the salt rejects
// those whose tile was removed or rebuilt within the same mesh.
bool NavGraph::IsValid(const NodeHandle& node) const {
    return _mesh && node.graph == _index && node.generation == _generation && node.ref != 0 &&
           _mesh->isValidPolyRef(node.ref);
}

// Gives 0 for an invalid node, and for a valid one that RecomputeAreas has not numbered since the
// last build.
std::uint32_t NavGraph::Area(const NodeHandle& node) const {
    if (!IsValid(node)) return 0;
    unsigned int salt = 0;
    unsigned int it = 0;
    unsigned int ip = 0;
    _mesh->decodePolyId(node.ref, salt, it, ip);
    return _areas[it][ip];
}

// A fixed rank for breaking ties in distance: graph first, then tile slot, then polygon. The salt
// is left out, so rebuilding a tile in its slot doesn't change the rank. With 1000 polygons per
// tile, polygon 5 of slot 2 in graph 1 ranks at (1 << 40) + 2005. It reads _meshSettings because
// _settings may already belong to the next build.
std::uint64_t NavGraph::Order(std::uint32_t ref) const {
    unsigned int salt = 0;
    unsigned int it = 0;
    unsigned int ip = 0;
    _mesh->decodePolyId(ref, salt, it, ip);
    return (static_cast<std::uint64_t>(_index) << 40) |
           (static_cast<std::uint64_t>(it) * static_cast<std::uint64_t>(_meshSettings.maxPolysPerTile) + ip);
}

// Answers only for triangles; a polygon with another number of corners gives false, and Position
// then gives nothing.
bool NavGraph::Corners(const NodeHandle& node, std::array<Vector3, 3>& corners) const {
    if (!IsValid(node)) return false;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(_mesh->getTileAndPolyByRef(node.ref, &tile, &poly)) || poly->vertCount != 3) return false;
    for (int k = 0; k < 3; ++k) corners[static_cast<std::size_t>(k)] = ToVector(&tile->verts[poly->verts[k] * 3]);
    return true;
}

std::optional<Vector3> NavGraph::Position(const NodeHandle& node) const {
    std::array<Vector3, 3> corners;
    if (!Corners(node, corners)) return std::nullopt;
    return (corners[0] + corners[1] + corners[2]) / 3.0f;
}

// Improves on the best passed in, so one result can be carried through several graphs. The extent
// only picks candidates whose bounds touch the box and isn't a limit on distance: with extent 1 a
// point at the box's corner, about 1.73 away, can be taken. The caller sets a limit through
// best.distance.
void NavGraph::Nearest(const Vector3& point, float extent, const NNConstraint& constraint, NNInfo& best,
                       std::uint64_t& bestOrder) const {
    if (!_mesh || !_query || _polygonCount == 0) return;
    const float center[3] = {point.x, point.y, point.z};
    const float half[3] = {extent, extent, extent};
    RefCollector collector(_candidates);
    if (dtStatusFailed(_query->queryPolygons(center, half, _filter.get(), &collector))) return;
    for (dtPolyRef ref : _candidates) {
        const NodeHandle node = Handle(ref);
        if (constraint.constrainArea && Area(node) != constraint.area) continue;
        float closest[3];
        if (dtStatusFailed(_query->closestPointOnPoly(ref, center, closest, nullptr))) continue;
        const Vector3 candidate = ToVector(closest);
        const float distance = (candidate - point).Magnitude();
        const std::uint64_t order = Order(ref);
        // On an exact tie the lower order wins, so the answer doesn't depend on the sequence in
        // which Detour lists the polygons.
        if (distance < best.distance || (distance == best.distance && order < bestOrder)) {
            best = {node, candidate, distance};
            bestOrder = order;
        }
    }
}

// Squared distance from the point to the node's bounds, and so never more than to the node itself;
// 0 inside. From the origin to a box with its low corner at (3, 4, -1) and its high corner at (5,
// 6, 1) it is 9 + 16 + 0 = 25.
float NavGraph::GapSquared(std::uint32_t index, const float* point) const {
    const IndexedNode& node = _indexed[index];
    float gap = 0.0f;
    for (std::size_t c = 0; c < 3; ++c) {
        const float p = point[c];
        const float d = p < node.low[c] ? node.low[c] - p : (p > node.high[c] ? p - node.high[c] : 0.0f);
        gap += d * d;
    }
    return gap;
}

// A tighter bound than GapSquared: a slanted triangle fills only part of its box, and a point over
// the empty part gets a gap here where the box gives none.
float NavGraph::FootprintGapSquared(std::uint32_t index, const float* point) const {
    // The closest point lies on the polygon seen from above, at a height within the bounds.
    const IndexedNode& node = _indexed[index];
    const float px = point[0];
    const float pz = point[2];
    // Inside a convex outline the point sits on one side of every edge. Near an edge the test may
    // go either way, and then the edge's own distance is as small as the slack.
    bool left = true;
    bool right = true;
    float nearest = FLT_MAX;
    // j trails i and starts at the last corner, so the closing edge is covered.
    for (std::size_t i = 0, j = node.corners - 1u; i < node.corners; j = i++) {
        const float ax = node.outline[j][0];
        const float az = node.outline[j][1];
        const float ex = node.outline[i][0] - ax;
        const float ez = node.outline[i][1] - az;
        const float wx = px - ax;
        const float wz = pz - az;
        // The sign tells the side of the edge. Both signs are followed, so the outline may wind
        // either way.
        const float side = ex * wz - ez * wx;
        left = left && side >= 0.0f;
        right = right && side <= 0.0f;
        const float length = ex * ex + ez * ez;
        // The nearest place along the edge, held between its ends; an edge of no length counts as
        // its first corner.
        const float t = length > 0.0f ? std::clamp((wx * ex + wz * ez) / length, 0.0f, 1.0f) : 0.0f;
        const float dx = wx - ex * t;
        const float dz = wz - ez * t;
        nearest = std::min(nearest, dx * dx + dz * dz);
    }
    // The outline was not widened as the bounds were, so the slack comes off here instead.
    const float flat = left || right ? 0.0f : std::max(std::sqrt(nearest) - IndexSlack, 0.0f);
    const float y = point[1];
    const float up = y < node.low[1] ? node.low[1] - y : (y > node.high[1] ? y - node.high[1] : 0.0f);
    return flat * flat + up * up;
}

// Measures one indexed node exactly and takes it if it beats the best, by the same tie rule as
// Nearest. The area test comes first and reads the stored slot and polygon, which saves a decode
// and, for a wrong area, the call to Detour.
void NavGraph::Consider(std::uint32_t index, const Vector3& point, const NNConstraint& constraint, NNInfo& best,
                        std::uint64_t& bestOrder) const {
    const IndexedNode& node = _indexed[index];
    if (constraint.constrainArea && _areas[node.tile][node.polygon] != constraint.area) return;
    const float center[3] = {point.x, point.y, point.z};
    float closest[3];
    if (dtStatusFailed(_query->closestPointOnPoly(node.ref, center, closest, nullptr))) return;
    const Vector3 candidate = ToVector(closest);
    const float distance = (candidate - point).Magnitude();
    if (distance < best.distance || (distance == best.distance && node.order < bestOrder)) {
        best = {Handle(node.ref), candidate, distance};
        bestOrder = node.order;
    }
}

// Finds the nearest node by walking the grid outwards from the point. best.distance on entry is
// the strict bound; limit only narrows the cells searched and isn't checked against the point
// found, so a caller for whom it must hold has to compare the distance.
void NavGraph::NearestWithin(const Vector3& point, float limit, const NNConstraint& constraint, NNInfo& best,
                             std::uint64_t& bestOrder) const {
    if (!_mesh || !_query || _polygonCount == 0 || _indexed.empty()) return;
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z)) return;
    // A new stamp makes all old marks stale without clearing them. When the counter wraps to 0
    // they are cleared after all, as an ancient mark could equal a new stamp.
    if (++_stamp == 0) {
        std::fill(_visited.begin(), _visited.end(), 0u);
        _stamp = 1;
    }
    auto cellOf = [this](double v, float origin) { return std::floor((v - origin) / _cellSize); };
    // Kept as double until the range check below, because a far point's cell number may not fit an
    // integer.
    const double cellX = cellOf(point.x, _gridX);
    const double cellZ = cellOf(point.z, _gridZ);
    // How many cells the point lies off the grid, 0 when it is on it. With 10 columns, column 14
    // is 5 outside; at cell size 2 that is at least 8 units away, so a limit of 7 ends the search
    // here.
    const double outside = std::max({0.0, -cellX, cellX - (_columns - 1), -cellZ, cellZ - (_rows - 1)});
    // Ring r lies at least r - 1 cells away. Also keeps the cell numbers below far within range.
    if (outside > 1e9 || (outside - 1.0) * _cellSize > static_cast<double>(limit) + IndexSlack) return;
    const auto cx = static_cast<std::int64_t>(cellX);
    const auto cz = static_cast<std::int64_t>(cellZ);
    // The cells a node nearer than the best (and the limit) can lie in: the square of that reach.
    std::array<std::int64_t, 4> window{};
    // With the point at x 12, cells of 5 from 0 and a best of 4, x runs from 8 to 16, which is
    // columns 1 to 3.
    auto reachable = [&] {
        const double reach = std::min({static_cast<double>(best.distance), static_cast<double>(limit), 1e9}) +
                             static_cast<double>(IndexSlack);
        window = {std::max<std::int64_t>(static_cast<std::int64_t>(cellOf(point.x - reach, _gridX)), 0),
                  std::max<std::int64_t>(static_cast<std::int64_t>(cellOf(point.z - reach, _gridZ)), 0),
                  std::min<std::int64_t>(static_cast<std::int64_t>(cellOf(point.x + reach, _gridX)), _columns - 1),
                  std::min<std::int64_t>(static_cast<std::int64_t>(cellOf(point.z + reach, _gridZ)), _rows - 1)};
    };
    const float center[3] = {point.x, point.y, point.z};
    auto visitCell = [&](std::int64_t x, std::int64_t z) {
        const std::size_t cell =
            static_cast<std::size_t>(z) * static_cast<std::size_t>(_columns) + static_cast<std::size_t>(x);
        // Can be read once per cell, since best changes only after the whole ring has been
        // gathered.
        const float bestSquared = best.distance * best.distance;
        for (std::uint32_t k = _cellStarts[cell]; k < _cellStarts[cell + 1]; ++k) {
            const std::uint32_t node = _cellNodes[k];
            if (_visited[node] == _stamp) continue; // a node over several cells
            _visited[node] = _stamp;
            const float gap = GapSquared(node, center);
            // A tie with the best may still win on order, so only a node surely farther is left.
            if (gap <= bestSquared) _ranked.push_back({gap, node});
        }
    };
    // Rings of cells around the point's cell, nearest first, each cut to the window; a ring's
    // nodes are measured nearest bound first: Detour's closest point is the dear part, and the
    // first near node rules most others out.
    for (auto r = static_cast<std::int64_t>(outside);; ++r) {
        // Rings start at the distance off the grid, as smaller ones touch no cell of it. The
        // window is worked out afresh because the previous ring may have brought the best closer.
        reachable();
        const auto [x0, z0, x1, z1] = window;
        // The ring runs outside the window all around: so do all the rings after it.
        if (cx - r < x0 && cz - r < z0 && cx + r > x1 && cz + r > z1) break;
        auto row = [&](std::int64_t z) {
            if (z < z0 || z > z1) return;
            for (std::int64_t x = std::max(cx - r, x0); x <= std::min(cx + r, x1); ++x) visitCell(x, z);
        };
        // Leaves out the corners, which the rows have taken: ring 1 is two rows of 3 and two
        // columns of 1, 8 cells in all.
        auto column = [&](std::int64_t x) {
            if (x < x0 || x > x1) return;
            for (std::int64_t z = std::max(cz - r + 1, z0); z <= std::min(cz + r - 1, z1); ++z) visitCell(x, z);
        };
        row(cz - r);
        if (r > 0) {
            row(cz + r);
            column(cx - r);
            column(cx + r);
        }
        std::sort(_ranked.begin(), _ranked.end());
        for (const auto& [gap, node] : _ranked) {
            // The list is sorted, so everything after this is at least as far. best shrinks inside
            // the loop, and the bound is read anew each time.
            if (gap > best.distance * best.distance) break;
            // The footprint bound costs more than the box gap, so it comes after the sorted test
            // and just before Detour would be asked.
            if (best.Found() && FootprintGapSquared(node, center) > best.distance * best.distance) continue;
            Consider(node, point, constraint, best, bestOrder);
        }
        _ranked.clear();
        // Every cell of the window seen.
        reachable();
        if (cx - r <= window[0] && cz - r <= window[1] && cx + r >= window[2] && cz + r >= window[3]) break;
    }
}

// Measures every polygon of the area in the whole mesh, with no grid and no limit but the best
// passed in, so its cost grows with the graph.
void NavGraph::NearestInArea(const Vector3& point, std::uint32_t area, NNInfo& best, std::uint64_t& bestOrder) const {
    if (!_mesh || !_query) return;
    const dtNavMesh& mesh = *_mesh;
    const float center[3] = {point.x, point.y, point.z};
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile->header) continue;
        for (int p = 0; p < tile->header->polyCount; ++p) {
            if (_areas[static_cast<std::size_t>(i)][static_cast<std::size_t>(p)] != area) continue;
            const dtPolyRef ref = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(p);
            float closest[3];
            if (dtStatusFailed(_query->closestPointOnPoly(ref, center, closest, nullptr))) continue;
            const Vector3 candidate = ToVector(closest);
            const float distance = (candidate - point).Magnitude();
            const std::uint64_t order = Order(ref);
            if (distance < best.distance || (distance == best.distance && order < bestOrder)) {
                best = {Handle(ref), candidate, distance};
                bestOrder = order;
            }
        }
    }
}

// Looks from above only; height plays no part. The reference is not checked here, so the caller
// must have done so, as Linecast does with IsValid. The corners are copied because Detour's test
// wants them side by side.
bool NavGraph::IsOverPolygon(std::uint32_t ref, const float* point) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    _mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
    float corners[DT_VERTS_PER_POLYGON * 3];
    for (int i = 0; i < poly->vertCount; ++i) dtVcopy(&corners[i * 3], &tile->verts[poly->verts[i] * 3]);
    return dtPointInPolygon(point, corners, poly->vertCount);
}

// True means the way is clear. False means blocked, but also that no cast could be made, as with
// an invalid node; in that case hit is left untouched.
bool NavGraph::Linecast(const NodeHandle& startNode, const Vector3& start, const Vector3& end,
                        GraphHitInfo* hit) const {
    if (!IsValid(startNode) || !_query) return false;
    // Detour wants the start on its polygon; off it, the cast would stop at 0 with no edge. The cast
    // itself works seen from above, so a start already over the polygon is used as it is.
    const float from[3] = {start.x, start.y, start.z};
    float onPoly[3] = {start.x, start.y, start.z};
    if (!IsOverPolygon(startNode.ref, from) &&
        dtStatusFailed(_query->closestPointOnPoly(startNode.ref, from, onPoly, nullptr))) {
        return false;
    }
    const float to[3] = {end.x, end.y, end.z};
    dtRaycastHit result{};
    result.path = _castPath.data();
    result.maxPath = static_cast<int>(_castPath.size());
    const dtStatus status = _query->raycast(startNode.ref, onPoly, to, _filter.get(), 0, &result, 0);
    if (dtStatusFailed(status)) return false;
    // Detour sets t to FLT_MAX when the end is reached, which passes here as well.
    if (result.t >= 1.0f - ClearEpsilon) return true;
    if (hit) {
        // Measured from the start Detour used, which may have been moved onto the polygon; origin
        // and distance below refer to the caller's start.
        const Vector3 s = ToVector(onPoly);
        Vector3 point = s + (end - s) * result.t;
        *hit = GraphHitInfo{};
        hit->origin = start;
        // The last polygon entered is the one whose edge stopped the cast.
        const dtPolyRef last = result.pathCount > 0 ? result.path[result.pathCount - 1] : startNode.ref;
        hit->node = Handle(last);
        const dtMeshTile* tile = nullptr;
        const dtPoly* poly = nullptr;
        // Without a known edge the point keeps its height on the cast line and the tangent keeps
        // its default.
        if (result.hitEdgeIndex >= 0 && dtStatusSucceed(_mesh->getTileAndPolyByRef(last, &tile, &poly))) {
            const Vector3 a = ToVector(&tile->verts[poly->verts[result.hitEdgeIndex] * 3]);
            // The remainder closes the outline: edge 2 of a triangle runs from corner 2 back to
            // corner 0.
            const Vector3 b = ToVector(&tile->verts[poly->verts[(result.hitEdgeIndex + 1) % poly->vertCount] * 3]);
            const Vector3 edge = b - a;
            // The boundary point: the hit seen from above, at the edge's height.
            const float lengthSq = edge.x * edge.x + edge.z * edge.z;
            const float along =
                lengthSq > 0.0f
                    ? std::clamp(((point.x - a.x) * edge.x + (point.z - a.z) * edge.z) / lengthSq, 0.0f, 1.0f)
                    : 0.0f;
            // Halfway along an edge that climbs from 1 to 3 the height is 1 + 2 * 0.5 = 2.
            point.y = a.y + edge.y * along;
            hit->tangentOrigin = a;
            hit->tangent = edge.Normalized();
        }
        hit->point = point;
        hit->distance = (point - start).Magnitude();
    }
    return false;
}

} // namespace Platform::Nav
