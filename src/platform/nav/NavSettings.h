#pragma once

#include "platform/core/Result.h"

#include <cstdint>
#include <string>

namespace Platform::Nav {

// How one navigation-mesh graph is built. The agent defaults fit the player's capsule (radius 0.35,
// height 1.8); a 6.4 m tile keeps the 6 m boxes of building pieces within 2 x 2 tiles.
struct NavSettings {
    float agentRadius = 0.35f;
    float agentHeight = 1.8f;
    float agentClimb = 0.4f;
    float maxSlope = 45.0f; // degrees
    float cellSize = 0.1f;
    float cellHeight = 0.1f;
    std::int32_t tileSize = 64; // cells along x and z
    // Tile slots and polygons per tile share Detour's 32-bit reference with the salt: their bits
    // must leave at least 10 for it.
    std::int32_t maxTiles = 4096;
    std::int32_t maxPolysPerTile = 1024;
    // Search node pool; 0 sizes it from the polygon count.
    std::int32_t maxSearchNodes = 0;
    // Whether colliders of the obstacle layers are rasterized; walkable surfaces always are.
    bool rasterizeColliders = true;

    float TileWorldSize() const { return static_cast<float>(tileSize) * cellSize; }
    int BorderCells() const;

    // Fails with what is wrong when the settings can't build a graph.
    Result<> Validate() const;
};

bool operator==(const NavSettings& a, const NavSettings& b);

} // namespace Platform::Nav
