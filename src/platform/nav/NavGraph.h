#pragma once

#include "platform/core/Result.h"

#include "platform/nav/NavNode.h"
#include "platform/nav/NavSettings.h"
#include "platform/nav/NavSources.h"
#include "platform/physics/Bounds.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace Platform::Nav {

// One tiled navigation mesh: Detour's mesh and query over tiles built by Recast, the connected
// area of every triangle, and the questions asked of single nodes. Its owner decides when it is
// built; the graph only answers for the mesh it has.
class NavGraph {
public:
    NavGraph(std::int32_t index, NavSettings settings);
    ~NavGraph();
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    std::int32_t Index() const { return _index; }
    const NavSettings& Settings() const { return _settings; }
    // New settings take effect at the next full build, with a new mesh: every handle goes stale.
    void Settings(const NavSettings& settings);
    // Triangles that stand for the location's authored ground (from a cache), built with the scene.
    SourceMesh& Baked() { return _baked; }
    const SourceMesh& Baked() const { return _baked; }

    // Rebuilds every tile the sources reach. A failure when Detour or Recast refused.
    Platform::Result<> BuildAll(const NavSources& live);
    // Rebuilds the tiles whose build reaches into the box.
    Platform::Result<> BuildTiles(const Physics::Bounds& box, const NavSources& live);
    void RecomputeAreas();

    std::uint32_t Generation() const { return _generation; }
    std::size_t PolygonCount() const { return _polygonCount; }
    std::size_t TileCount() const;

    // A handle of this graph that names a polygon of the current mesh.
    bool IsValid(const NodeHandle& node) const;
    NodeHandle Handle(std::uint32_t ref) const { return {_index, _generation, ref}; }
    // 0 for a missing node; areas count from 1.
    std::uint32_t Area(const NodeHandle& node) const;
    // The node's triangle; false for a missing node.
    bool Corners(const NodeHandle& node, std::array<Vector3, 3>& corners) const;
    std::optional<Vector3> Position(const NodeHandle& node) const;
    // Creation order of nodes, the tie-break of nearest-node answers.
    std::uint64_t Order(std::uint32_t ref) const;

    // Improves best with the nodes whose closest point to point is nearer, over the nodes that
    // overlap the box of half size extent around it.
    void Nearest(const Vector3& point, float extent, const NNConstraint& constraint, NNInfo& best,
                 std::uint64_t& bestOrder) const;
    // Improves best with the nearest node of the whole graph, when it lies within limit of point,
    // by the node index. Nodes are measured and ordered as Nearest does, so for a nearest node
    // within an extent both give the same answer. A node beyond limit may be left out.
    void NearestWithin(const Vector3& point, float limit, const NNConstraint& constraint, NNInfo& best,
                       std::uint64_t& bestOrder) const;
    // Every node of an area, for a nearest answer beyond the search box.
    void NearestInArea(const Vector3& point, std::uint32_t area, NNInfo& best, std::uint64_t& bestOrder) const;

    // Casts over the mesh from start (on startNode) towards end; true when the line is clear.
    bool Linecast(const NodeHandle& startNode, const Vector3& start, const Vector3& end, GraphHitInfo* hit) const;

    // Only on a graph that has been built.
    dtNavMesh& Mesh() const;
    dtNavMeshQuery& Query() const;
    const dtQueryFilter& Filter() const;

private:
    // Whether the point, seen from above, lies inside the polygon (its edges count as inside).
    bool IsOverPolygon(std::uint32_t ref, const float* point) const;
    Platform::Result<> EnsureMesh();
    Platform::Result<> Rebuild(const std::vector<std::array<std::int32_t, 2>>& tiles, const NavSources& live);
    void TileRange(const Physics::Bounds& box, std::array<std::int32_t, 4>& range) const;
    void Resize();
    // The node index: every polygon a box query can return, bounded with its detail surface and
    // bucketed in a grid seen from above. Rebuilt whenever the mesh changes.
    void Reindex();
    // The square of how far point lies from the indexed node's bounds: never more than from the
    // node itself.
    float GapSquared(std::uint32_t index, const float* point) const;
    // The same, closer: from the polygon's own outline.
    float FootprintGapSquared(std::uint32_t index, const float* point) const;
    void Consider(std::uint32_t index, const Vector3& point, const NNConstraint& constraint, NNInfo& best,
                  std::uint64_t& bestOrder) const;

    std::int32_t _index;
    NavSettings _settings;
    NavSettings _meshSettings;
    SourceMesh _baked;
    std::uint32_t _generation = 0;
    std::size_t _polygonCount = 0;
    std::unique_ptr<dtNavMesh, void (*)(dtNavMesh*)> _mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> _query;
    std::unique_ptr<dtQueryFilter> _filter;
    int _queryNodes = 0;
    std::vector<std::vector<std::uint32_t>> _areas; // per tile slot, per polygon
    mutable std::vector<std::uint32_t> _castPath;   // polygons a line cast visits
    mutable std::vector<std::uint32_t> _candidates; // polygons in a nearest-node box

    struct IndexedNode {
        std::array<float, 3> low;
        std::array<float, 3> high;
        std::array<std::array<float, 2>, 6> outline{}; // the corners seen from above (x, z)
        std::uint8_t corners = 0;
        std::uint32_t ref = 0;
        std::uint32_t tile = 0;
        std::uint32_t polygon = 0;
        std::uint64_t order = 0;
    };
    std::vector<IndexedNode> _indexed;
    std::vector<std::uint32_t> _cellStarts; // per cell, row by row, and one past the last
    std::vector<std::uint32_t> _cellNodes;  // indices into _indexed
    float _gridX = 0.0f;
    float _gridZ = 0.0f;
    float _cellSize = 1.0f;
    std::int32_t _columns = 0;
    std::int32_t _rows = 0;
    mutable std::vector<std::uint32_t> _visited; // per indexed node, the stamp of the last query that saw it
    mutable std::uint32_t _stamp = 0;
    mutable std::vector<std::pair<float, std::uint32_t>> _ranked; // a ring's nodes by their squared gap
};

} // namespace Platform::Nav
