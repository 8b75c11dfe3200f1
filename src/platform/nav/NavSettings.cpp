/*
 * Checks the numbers a graph is built from and derives the tile border in cells. Validate returns
 * at the first rule broken, and its order matters: cell sizes are proven positive before anything
 * divides by them, and the limits at least 1 before their bits are counted. BorderCells divides
 * without a check, so it needs settings that have passed.
 */
#include "platform/nav/NavSettings.h"

#include <bit>
#include <cmath>

namespace Platform::Nav {

namespace {

bool Positive(float value, float limit) { return std::isfinite(value) && value > 0.0f && value <= limit; }

// Bits that index count slots: 4096 gives the width of 4095, which is 12, and 1 gives 0.
int Bits(std::int32_t count) { return std::bit_width(static_cast<std::uint32_t>(count - 1)); }

} // namespace

// Agent radius in whole cells plus 3: 0.35 / 0.1 rounds up to 4, so the default border is 7 cells.
int NavSettings::BorderCells() const { return static_cast<int>(std::ceil(agentRadius / cellSize)) + 3; }

Result<> NavSettings::Validate() const {
    if (!Positive(agentRadius, 50.0f) || !Positive(agentHeight, 50.0f) || !std::isfinite(agentClimb) ||
        agentClimb < 0.0f || agentClimb > 50.0f) {
        return Fail("agent radius and height must be positive and climb not negative (at most 50 m)");
    }
    if (!std::isfinite(maxSlope) || maxSlope < 0.0f || maxSlope >= 90.0f)
        return Fail("slope must lie in [0, 90) degrees");
    if (!Positive(cellSize, 10.0f) || !Positive(cellHeight, 10.0f)) return Fail("cell sizes must lie in (0, 10] m");
    // Recast counts span heights in 13 bits.
    if (agentHeight / cellHeight > 8000.0f || agentRadius / cellSize > 1000.0f)
        return Fail("cells too small for the agent");
    if (tileSize < 8 || tileSize > 1024) return Fail("tile size must lie in [8, 1024] cells");
    if (maxTiles < 1 || maxTiles > (1 << 20) || maxPolysPerTile < 1 || maxPolysPerTile > (1 << 20)) {
        return Fail("tile and polygon limits must lie in [1, 2^20]");
    }
    // The defaults take 12 + 10 = 22 bits and just pass; doubling either limit is refused.
    if (Bits(maxTiles) + Bits(maxPolysPerTile) > 22)
        return Fail("tiles and polygons per tile leave fewer than 10 salt bits");
    if (maxSearchNodes < 0 || maxSearchNodes > 65535) return Fail("search nodes must lie in [0, 65535]");
    return {};
}

// Compares floats exactly; a new field must be added here, or a change to it goes unseen.
bool operator==(const NavSettings& a, const NavSettings& b) {
    return a.agentRadius == b.agentRadius && a.agentHeight == b.agentHeight && a.agentClimb == b.agentClimb &&
           a.maxSlope == b.maxSlope && a.cellSize == b.cellSize && a.cellHeight == b.cellHeight &&
           a.tileSize == b.tileSize && a.maxTiles == b.maxTiles && a.maxPolysPerTile == b.maxPolysPerTile &&
           a.maxSearchNodes == b.maxSearchNodes && a.rasterizeColliders == b.rasterizeColliders;
}

} // namespace Platform::Nav
