#pragma once

// A walkable mesh of two islands, a 40 m square around the origin and a 4 m one beyond a gap at
// x = 21 to 25, in the navigation cache's own format: a creature on one can't walk to the other.

namespace Support::Nav {

inline constexpr const char* TwoIslands = R"({
  "format": "varnholt.navcache", "version": 1,
  "graphs": [{
    "settings": {"agentRadius": 0.35, "agentHeight": 1.8, "agentClimb": 0.4, "maxSlope": 45.0,
                 "cellSize": 0.1, "cellHeight": 0.1, "tileSize": 64, "maxTiles": 4096, "maxPolysPerTile": 1024,
                 "maxSearchNodes": 0, "rasterizeColliders": false},
    "vertexCount": 8,
    "vertices": [-20, 0, -20,  20, 0, -20,  20, 0, 20,  -20, 0, 20,
                 21, 0, -2,  25, 0, -2,  25, 0, 2,  21, 0, 2],
    "triangleCount": 4,
    "triangles": [0, 3, 1,  1, 3, 2,  4, 7, 5,  5, 7, 6]
  }]
})";

} // namespace Support::Nav
