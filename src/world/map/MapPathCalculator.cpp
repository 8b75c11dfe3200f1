/*
 * Finds the shortest drawn route between two nodes of the map's network. Nodes are gathered from a
 * start node, and a node's place in that list is its number in both the graph and the segment
 * table, so all three must come from the same gathering. The graph lists the node sequences
 * between two ends, each sequence is joined into a line from its segments, and the shortest line
 * wins. MapPathCalculator builds the network in BuildGraph and then answers by node name, while
 * MapPathRenderer rebuilds it on every update and places an object along the route.
 */
#include "world/map/MapPathCalculator.h"

#include "platform/core/Exception.h"
#include "world/map/MapPathBehaviours.h"

#include <algorithm>
#include <limits>

namespace Ecs::Maps {

namespace {

// Walks depth first and adds a node before its connections, so the start gets number 0. Only the
// connections a node lists are followed: a node that merely points at a gathered one is not found.
void Collect(MapNodeBehaviour& node, std::vector<MapNodeBehaviour*>& nodes) {
    nodes.push_back(&node);
    for (const auto& connection : node.Connections) {
        MapNodeBehaviour* next = connection.Get();
        if (next == nullptr) continue;
        // The connected object's node, as authored.
        MapNodeBehaviour* behaviour = next->Owner().GetBehaviour<MapNodeBehaviour>();
        // Skipping nodes already gathered is what ends the recursion when connections form a loop.
        if (behaviour != nullptr && std::find(nodes.begin(), nodes.end(), behaviour) == nodes.end())
            Collect(*behaviour, nodes);
    }
}

} // namespace

void MapPathNetwork::FindAllNodes(MapNodeBehaviour& start, std::vector<MapNodeBehaviour*>& nodes) {
    nodes.clear();
    Collect(start, nodes);
}

std::int32_t MapPathNetwork::IndexOf(const std::vector<MapNodeBehaviour*>& nodes, const MapNodeBehaviour* node) {
    // A linear search; -1 stands for a node outside the list, and callers test for it or let it
    // fall out.
    const auto found = std::find(nodes.begin(), nodes.end(), node);
    return found == nodes.end() ? -1 : static_cast<std::int32_t>(found - nodes.begin());
}

void MapPathNetwork::FindAllPath(const std::vector<MapNodeBehaviour*>& nodes, SegmentTable& segments) {
    segments.clear();
    for (MapNodeBehaviour* node : nodes) {
        // An end outside the list is stored as -1, a key no route asks for. Two segments with the
        // same ends share a key, and the later one stays. The table only points at the segments,
        // so their scene objects must outlive it.
        for (const MapPathBehaviour* segment : node->Owner().GetBehaviours<MapPathBehaviour>())
            segments[{IndexOf(nodes, segment->From.Get()), IndexOf(nodes, segment->To.Get())}] = segment;
    }
}

std::unique_ptr<Graph> MapPathNetwork::MakeGraph(const std::vector<MapNodeBehaviour*>& nodes) {
    auto graph = std::make_unique<Graph>(static_cast<std::int32_t>(nodes.size()));
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (const auto& connection : nodes[i]->Connections) {
            const std::int32_t other = IndexOf(nodes, connection.Get());
            if (other < 0) continue;
            // Both directions are added, so a connection listed by just one of its two nodes can
            // be travelled either way.
            graph->AddEdge(static_cast<std::int32_t>(i), other);
            graph->AddEdge(other, static_cast<std::int32_t>(i));
        }
    }
    return graph;
}

void MapPathNetwork::AddToPath(const SegmentTable& segments, std::int32_t a, std::int32_t b,
                               std::vector<Platform::Vector2>& points) {
    const auto add = [&points](const Platform::Vector3& point) {
        const Platform::Vector2 flat(point.x, point.y);
        // A point is kept only if it lies more than the square root of 2 from the last one kept.
        // After (0, 0), the point (1, 1) has a squared distance of exactly 2 and is dropped, while
        // (2, 0) with 4 is kept. This also removes the doubled point where two segments meet.
        if (points.empty() || (flat - points.back()).SqrMagnitude() > 2.0f) points.push_back(flat);
    };
    // A segment drawn in the direction of travel is preferred; otherwise the opposite one is
    // walked from its end, so one drawn segment serves both directions.
    if (const auto forward = segments.find({a, b}); forward != segments.end()) {
        for (const Platform::Vector3& point : forward->second->Path) add(point);
        return;
    }
    const auto backward = segments.find({b, a});
    // GetShortestPath builds every sequence before it can choose, so each connection on any of
    // them needs a segment, including those on longer routes.
    if (backward == segments.end())
        throw Platform::Exception("No map path segment joins the nodes " + std::to_string(a) + " and " +
                                  std::to_string(b) + "!");
    const auto& path = backward->second->Path;
    for (auto point = path.rbegin(); point != path.rend(); ++point) add(*point);
}

// The points buffer is scratch space, cleared on entry and on return, so a caller can pass the
// same one again and reuse its memory.
PathRef MapPathNetwork::BuildPath(const SegmentTable& segments, const Graph::NodeList& sequence,
                                  std::vector<Platform::Vector2>& points) {
    if (sequence.empty()) throw Platform::Exception("A map route needs at least one node!");
    points.clear();
    // Joins neighbours in turn: the sequence 0, 2, 1 adds the segment 0 to 2 and then 2 to 1. A
    // single node adds no points.
    for (std::size_t i = 1; i < sequence.size(); ++i) AddToPath(segments, sequence[i - 1], sequence[i], points);
    std::vector<Platform::Vector3> line;
    line.reserve(points.size());
    for (const Platform::Vector2& point : points) line.emplace_back(point.x, point.y, 0.0f);
    points.clear();
    return std::make_shared<const Path>(std::move(line));
}

PathRef MapPathNetwork::GetShortestPath(const SegmentTable& segments, const Graph::PathList& sequences,
                                        std::vector<Platform::Vector2>& points) {
    PathRef shortest;
    float length = std::numeric_limits<float>::max();
    for (const Graph::NodeList* sequence : sequences) {
        PathRef path = BuildPath(segments, *sequence, points);
        // The strict comparison keeps the first of several equally long routes. With no sequences
        // at all the result is null, which callers must expect.
        if (path->Length() < length) {
            length = path->Length();
            shortest = std::move(path);
        }
    }
    return shortest;
}

// The order matters: segments and graph are both numbered by the node list, so the list has to be
// filled first.
void MapPathCalculator::BuildGraph(MapNodeBehaviour& start) {
    MapPathNetwork::FindAllNodes(start, _nodes);
    MapPathNetwork::FindAllPath(_nodes, _paths);
    _graph = MapPathNetwork::MakeGraph(_nodes);
    for (const MapNodeBehaviour* node : _nodes) _bufferNames.push_back(node->Owner().Name());
}

// If two nodes share a name, the first one in the list is found.
std::int32_t MapPathCalculator::IndexOf(const std::string& name) const {
    const auto found = std::find(_bufferNames.begin(), _bufferNames.end(), name);
    if (found == _bufferNames.end()) throw Platform::Exception("No map node [" + name + "] in the built graph!");
    return static_cast<std::int32_t>(found - _bufferNames.begin());
}

// BuildGraph has to run before this. The last argument is ignored, and the result is null when the
// graph has no sequence between the two nodes.
PathRef MapPathCalculator::GetPath(const std::string& from, const std::string& to, bool) {
    if (_graph == nullptr) throw Platform::Exception("No map graph is built to find [" + from + "] in!");
    const Graph::PathList& sequences = _graph->GetAllPaths(IndexOf(from), IndexOf(to));
    return MapPathNetwork::GetShortestPath(_paths, sequences, _pathBuffer);
}

void MapPathRenderer::Update() {
    if (!Renderer) return;
    MapNodeBehaviour* from = From.Get();
    MapNodeBehaviour* to = To.Get();
    if (from == nullptr || to == nullptr) return;
    // The network is gathered again on each call, so changes to nodes or segments show up at the
    // next update.
    MapPathNetwork::FindAllNodes(*from, _nodes);
    MapPathNetwork::FindAllPath(_nodes, _segments);
    _graph = MapPathNetwork::MakeGraph(_nodes);
    const std::int32_t target = MapPathNetwork::IndexOf(_nodes, to);
    if (target < 0) throw Platform::Exception("The map route's end is not reached from its start!");
    std::vector<Platform::Vector2> points;
    // Number 0 is the From node, because the gathering puts its start first.
    _path = MapPathNetwork::GetShortestPath(_segments, _graph->GetAllPaths(0, target), points);
    if (_path == nullptr) return;
    // Progress is a share of the route's length: at 0.25 on a route 200 long, the position asked
    // for is 50.
    if (Platform::Engine::SceneObject* man = _man.Get())
        man->LocalPosition(_path->GetPosition(static_cast<double>(_path->Length() * _progress)));
}

} // namespace Ecs::Maps
