#pragma once

// The shortest route between two nodes of an authored network: every simple path of the network's
// graph made into a polyline from the drawn segments, the shortest kept.

#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "world/map/Graph.h"
#include "world/map/keys/Path.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Maps {

class MapNodeBehaviour;
class MapPathBehaviour;

// The steps shared by the calculator and the renderer, over the buffers each keeps.
struct MapPathNetwork {
    using SegmentTable = std::map<std::pair<std::int32_t, std::int32_t>, const MapPathBehaviour*>;

    // The nodes reached from the start, depth first; a node's index is its place in the list.
    static void FindAllNodes(MapNodeBehaviour& start, std::vector<MapNodeBehaviour*>& nodes);
    // Every segment on the nodes' objects under (index of From, index of To); a later one replaces
    // an earlier one of the same pair.
    static void FindAllPath(const std::vector<MapNodeBehaviour*>& nodes, SegmentTable& segments);
    // The nodes and their connections, both ways.
    static std::unique_ptr<Graph> MakeGraph(const std::vector<MapNodeBehaviour*>& nodes);
    static std::int32_t IndexOf(const std::vector<MapNodeBehaviour*>& nodes, const MapNodeBehaviour* node);
    // The points of the segment from a to b, or of the one from b to a walked backwards, flattened;
    // a point within the square root of 2 of the last kept one is dropped. Throws for a pair
    // without a segment either way.
    static void AddToPath(const SegmentTable& segments, std::int32_t a, std::int32_t b,
                          std::vector<Platform::Vector2>& points);
    // Throws for an empty sequence.
    static PathRef BuildPath(const SegmentTable& segments, const Graph::NodeList& sequence,
                             std::vector<Platform::Vector2>& points);
    // The first strictly shortest; none without sequences.
    static PathRef GetShortestPath(const SegmentTable& segments, const Graph::PathList& sequences,
                                   std::vector<Platform::Vector2>& points);
};

class MapPathCalculator {
public:
    // Builds and keeps the graph of the network reached from the start.
    void BuildGraph(MapNodeBehaviour& start);
    // The shortest route between two named nodes of the last built graph; none when no route
    // joins them. The rebuild flag is not read. Throws for a name that is no node.
    PathRef GetPath(const std::string& from, const std::string& to, bool rebuild = false);

private:
    std::int32_t IndexOf(const std::string& name) const;

    std::vector<std::string> _bufferNames;
    MapPathNetwork::SegmentTable _paths;
    std::vector<Platform::Vector2> _pathBuffer;
    std::vector<MapNodeBehaviour*> _nodes;
    std::unique_ptr<Graph> _graph;
};

// Moves its man along the shortest route from From to To, at its progress, every frame while it
// has a line to draw in.
class MapPathRenderer final : public Platform::Engine::ABehaviour {
public:
    void Update();

    float _progress = 0.0f;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _man;
    Platform::Engine::Ref<Platform::Engine::ABehaviour> Renderer;
    Platform::Engine::Ref<MapNodeBehaviour> From;
    Platform::Engine::Ref<MapNodeBehaviour> To;

    const PathRef& CurrentPath() const { return _path; }

private:
    std::unique_ptr<Graph> _graph;
    PathRef _path;
    std::vector<MapNodeBehaviour*> _nodes;
    MapPathNetwork::SegmentTable _segments;
};

} // namespace Ecs::Maps
