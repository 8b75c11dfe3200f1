#pragma once

#include "platform/core/Result.h"

#include "platform/nav/NavSettings.h"
#include "platform/nav/NavSources.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Nav {

// Detour tile data made by Recast; owned until handed to the mesh.
struct TileData {
    unsigned char* data = nullptr;
    int size = 0;

    TileData() = default;
    TileData(const TileData&) = delete;
    TileData& operator=(const TileData&) = delete;
    TileData(TileData&& other) noexcept : data(other.data), size(other.size) {
        other.data = nullptr;
        other.size = 0;
    }
    TileData& operator=(TileData&& other) noexcept;
    ~TileData();
    // The mesh takes the bytes over.
    unsigned char* Release() {
        unsigned char* bytes = data;
        data = nullptr;
        return bytes;
    }
};

// Builds one tile with plain Recast at three vertices per polygon, so every node is a triangle:
// rasterize the surfaces (walkable by slope), drop the inside of solids and the cuts, erode by
// the agent radius, and triangulate. Triangle indices select the source triangles that reach the
// tile. An empty result means the tile has no walkable part; a failure tells why.
class NavTileBuilder {
public:
    explicit NavTileBuilder(const NavSettings& settings) : _settings(settings) {}

    Platform::Result<> Build(std::int32_t tileX, std::int32_t tileZ, const SourceMesh& mesh,
                             const std::vector<std::int32_t>& triangles, const NavSources& volumes,
                             TileData& out) const;

private:
    NavSettings _settings;
};

} // namespace Platform::Nav
