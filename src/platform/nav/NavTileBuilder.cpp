/*
 * Turns selected source triangles into the bytes of one Detour tile. Build runs Recast's stages in
 * a fixed order, each fed by the one before: heightfield, compact heightfield, regions, contours,
 * polygons, then the Detour data. Intermediate results sit in unique_ptrs with Recast's own free
 * functions, so an early return leaks none of them. TileData owns the final bytes until it is
 * released or destroyed.
 */
#include "platform/nav/NavTileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

namespace Platform::Nav {

namespace {

// Detour's filter passes a polygon only when its flags share a bit with the filter's include
// flags, so a polygon with flags 0 can't be crossed.
constexpr unsigned short WalkableFlag = 1;

struct HeightfieldDeleter {
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
};
struct CompactDeleter {
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
};
struct ContourDeleter {
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
};
struct PolyMeshDeleter {
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
};

// Tests x and z only, and touching counts; the heights are left to Recast's mark functions.
bool Overlaps(const Physics::Bounds& bounds, const float* low, const float* high) {
    const Vector3 min = bounds.Min();
    const Vector3 max = bounds.Max();
    return min.x <= high[0] && max.x >= low[0] && min.z <= high[2] && max.z >= low[2];
}

void Mark(rcContext& context, const AreaVolume& volume, rcCompactHeightfield& chf) {
    switch (volume.kind) {
    case AreaVolume::EKind::Box: {
        const float low[3] = {volume.boxMin.x, volume.boxMin.y, volume.boxMin.z};
        const float high[3] = {volume.boxMax.x, volume.boxMax.y, volume.boxMax.z};
        rcMarkBoxArea(&context, low, high, RC_NULL_AREA, chf);
        break;
    }
    case AreaVolume::EKind::Cylinder: {
        const float base[3] = {volume.base.x, volume.base.y, volume.base.z};
        rcMarkCylinderArea(&context, base, volume.radius, volume.height, RC_NULL_AREA, chf);
        break;
    }
    case AreaVolume::EKind::Convex:
        // A convex mark needs at least three points, which are nine floats; a footprint that
        // shrank to a line or a point marks nothing.
        if (volume.hull.size() >= 9) {
            rcMarkConvexPolyArea(&context, volume.hull.data(), static_cast<int>(volume.hull.size() / 3), volume.minY,
                                 volume.maxY, RC_NULL_AREA, chf);
        }
        break;
    }
}

} // namespace

TileData& TileData::operator=(TileData&& other) noexcept {
    if (this != &other) {
        // Frees the old tile first, as the pointer is about to be overwritten. The source is
        // emptied so that its destructor doesn't free the same bytes.
        if (data) dtFree(data);
        data = other.data;
        size = other.size;
        other.data = nullptr;
        other.size = 0;
    }
    return *this;
}

TileData::~TileData() {
    if (data) dtFree(data);
}

Platform::Result<> NavTileBuilder::Build(std::int32_t tileX, std::int32_t tileZ, const SourceMesh& mesh,
                                         const std::vector<std::int32_t>& triangles, const NavSources& volumes,
                                         TileData& out) const {
    // Frees what out held, so both a failure and an empty tile leave it without data.
    out = TileData{};
    if (triangles.empty()) return {};
    rcContext context(false);
    const NavSettings& s = _settings;

    rcConfig config{};
    config.cs = s.cellSize;
    config.ch = s.cellHeight;
    config.walkableSlopeAngle = s.maxSlope;
    // Cells are rounded to the strict side: height and radius up, climb down. With the defaults
    // that makes 18, 4 and 4 cells.
    config.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    config.walkableClimb = static_cast<int>(std::floor(s.agentClimb / s.cellHeight));
    config.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    config.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
    config.maxSimplificationError = 1.3f;
    config.minRegionArea = 16;
    config.mergeRegionArea = 400;
    config.maxVertsPerPoly = 3;
    config.tileSize = s.tileSize;
    config.borderSize = s.BorderCells();
    // The border goes on both sides: 64 + 2 * 7 = 78 cells with the defaults.
    config.width = config.tileSize + config.borderSize * 2;
    config.height = config.width;

    const float tileWorld = s.TileWorldSize();
    const float border = static_cast<float>(config.borderSize) * s.cellSize;
    // Tile 0 spans -0.7 to 7.1 m with the defaults. It overlaps its neighbours by the border, so
    // erosion and regions see the ground across the seam.
    float low[3] = {static_cast<float>(tileX) * tileWorld - border, 0.0f,
                    static_cast<float>(tileZ) * tileWorld - border};
    float high[3] = {static_cast<float>(tileX + 1) * tileWorld + border, 0.0f,
                     static_cast<float>(tileZ + 1) * tileWorld + border};
    bool first = true;
    for (std::int32_t t : triangles) {
        for (int k = 0; k < 3; ++k) {
            const float y =
                mesh.vertices[static_cast<std::size_t>(mesh.triangles[static_cast<std::size_t>(t) * 3 + k]) * 3 + 1];
            low[1] = first ? y : std::min(low[1], y);
            high[1] = first ? y : std::max(high[1], y);
            first = false;
        }
    }
    // Leaves room below the lowest vertex, and above the highest one for an agent standing there.
    low[1] -= 1.0f;
    high[1] += s.agentHeight + 1.0f;
    rcVcopy(config.bmin, low);
    rcVcopy(config.bmax, high);

    std::unique_ptr<rcHeightfield, HeightfieldDeleter> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch)) {
        return Platform::Fail("could not create the heightfield");
    }
    const float walkableNormalY = std::cos(s.maxSlope / 180.0f * 3.14159265f);
    for (std::int32_t t : triangles) {
        const float* v[3];
        for (int k = 0; k < 3; ++k) {
            v[k] = &mesh.vertices[static_cast<std::size_t>(mesh.triangles[static_cast<std::size_t>(t) * 3 + k]) * 3];
        }
        float e0[3];
        float e1[3];
        float normal[3];
        rcVsub(e0, v[1], v[0]);
        rcVsub(e1, v[2], v[0]);
        rcVcross(normal, e0, e1);
        const float length = std::sqrt(rcVdot(normal, normal));
        // A triangle without area would divide by zero, so it counts as unwalkable. With a slope
        // of 45 the normal's y must exceed about 0.707; faces looking down have a negative y,
        // which is why the winding matters. Unwalkable triangles are rasterized too, as they still
        // block.
        const unsigned char area = length > 0.0f && normal[1] / length > walkableNormalY ? RC_WALKABLE_AREA : 0;
        if (!rcRasterizeTriangle(&context, v[0], v[1], v[2], area, *solid, config.walkableClimb)) {
            return Platform::Fail("could not rasterize the triangles");
        }
    }
    // This filter makes low steps walkable again and would undo the ledge filter's marks, so it
    // runs first.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    std::unique_ptr<rcCompactHeightfield, CompactDeleter> compact(rcAllocCompactHeightfield());
    if (!compact ||
        !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        return Platform::Fail("could not build the compact heightfield");
    }
    solid.reset();
    // Marked before the erosion, so creatures keep their radius from solids and cuts alike.
    for (const AreaVolume& volume : volumes.solids) {
        if (Overlaps(volume.bounds, low, high)) Mark(context, volume, *compact);
    }
    for (const AreaVolume& volume : volumes.cuts) {
        if (Overlaps(volume.bounds, low, high)) Mark(context, volume, *compact);
    }
    // Regions grow from the distance field, which has to be measured on the eroded area. Cells
    // within borderSize become border regions and yield no polygons.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, config.borderSize, config.minRegionArea, config.mergeRegionArea)) {
        return Platform::Fail("could not build the regions");
    }
    std::unique_ptr<rcContourSet, ContourDeleter> contours(rcAllocContourSet());
    if (!contours || !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours,
                                      RC_CONTOUR_TESS_WALL_EDGES)) {
        return Platform::Fail("could not build the contours");
    }
    std::unique_ptr<rcPolyMesh, PolyMeshDeleter> polys(rcAllocPolyMesh());
    if (!polys || !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polys)) {
        return Platform::Fail("could not build the polygons");
    }
    if (polys->npolys == 0) return {};
    // Polygon numbers share the bits of Detour's reference, so a tile past the limit is refused
    // rather than cut.
    if (polys->npolys > s.maxPolysPerTile) {
        return Platform::Fail("the tile has " + std::to_string(polys->npolys) + " triangles, more than the " +
                              std::to_string(s.maxPolysPerTile) + " a tile holds");
    }
    for (int i = 0; i < polys->npolys; ++i) {
        polys->flags[i] = polys->areas[i] == RC_WALKABLE_AREA ? WalkableFlag : 0;
    }

    dtNavMeshCreateParams params{};
    params.verts = polys->verts;
    params.vertCount = polys->nverts;
    params.polys = polys->polys;
    params.polyAreas = polys->areas;
    params.polyFlags = polys->flags;
    params.polyCount = polys->npolys;
    params.nvp = polys->nvp;
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    params.tileX = tileX;
    params.tileY = tileZ;
    params.tileLayer = 0;
    // These bounds come from the polygon mesh, where Recast has already taken the border off;
    // those in config would shift the tile.
    rcVcopy(params.bmin, polys->bmin);
    rcVcopy(params.bmax, polys->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, &out.data, &out.size)) {
        return Platform::Fail("Detour refused the tile data");
    }
    return {};
}

} // namespace Platform::Nav
