#pragma once

// A directed graph of the nodes 0 to size - 1 and the search for every simple path between two
// nodes. The node lists of a search are cached and handed out again by the next one, so repeated
// searches allocate only when one needs more lists than any before.

#include <cstdint>
#include <memory>
#include <vector>

namespace Ecs::Maps {

class Graph {
public:
    using NodeList = std::vector<std::int32_t>;
    using PathList = std::vector<NodeList*>;

    explicit Graph(std::int32_t size);

    std::int32_t Size() const { return _size; }
    // Adds the edge once; edges are directed, so an undirected graph adds both. Throws for a node
    // outside the graph.
    void AddEdge(std::int32_t from, std::int32_t to);
    // Every simple path from start to destination, depth first in the order the edges were added;
    // a start equal to the destination gives the one path of that node. The list and its node lists
    // are reused by the next search: read them before searching again. Throws for a node outside
    // the graph.
    const PathList& GetAllPaths(std::int32_t start, std::int32_t destination);

private:
    NodeList& GetList();
    NodeList& CopyList(const NodeList& source);
    void Search(std::int32_t node, std::int32_t destination, NodeList& path);
    void Check(std::int32_t node, const char* role) const;

    std::int32_t _size;
    std::vector<NodeList> _edges;
    std::vector<bool> _isVisited;
    std::vector<std::unique_ptr<NodeList>> _cache;
    std::size_t _cacheIndex = 0;
    PathList _cachedResult;
};

} // namespace Ecs::Maps
