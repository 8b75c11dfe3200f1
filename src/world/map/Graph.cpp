/*
 * Finds paths by backtracking: one working list grows and shrinks with the recursion, and a copy
 * is kept each time it reaches the destination. The working list and the copies come from one
 * cache, which a new search rewinds and overwrites.
 */
#include "world/map/Graph.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <string>

namespace Ecs::Maps {

Graph::Graph(std::int32_t size) : _size(size) {
    if (size < 0) throw Platform::Exception("A graph cannot have " + std::to_string(size) + " nodes!");
    _edges.resize(static_cast<std::size_t>(size));
    _isVisited.resize(static_cast<std::size_t>(size));
}

void Graph::Check(std::int32_t node, const char* role) const {
    if (node < 0 || node >= _size)
        throw Platform::Exception(std::string("The ") + role + " node " + std::to_string(node) +
                                  " is outside the graph of " + std::to_string(_size) + " nodes!");
}

void Graph::AddEdge(std::int32_t from, std::int32_t to) {
    Check(from, "from");
    Check(to, "to");
    NodeList& edges = _edges[static_cast<std::size_t>(from)];
    // A repeated edge would make the search return the same path twice.
    if (std::find(edges.begin(), edges.end(), to) == edges.end()) edges.push_back(to);
}

const Graph::PathList& Graph::GetAllPaths(std::int32_t start, std::int32_t destination) {
    // Both checks come before any change, so a bad node throws with the previous result intact.
    Check(start, "start");
    Check(destination, "destination");
    std::fill(_isVisited.begin(), _isVisited.end(), false);
    _cacheIndex = 0;
    NodeList& path = GetList();
    path.push_back(start);
    _cachedResult.clear();
    Search(start, destination, path);
    return _cachedResult;
}

// Only nodes on the current path stay marked; each is unmarked on the way back so another branch
// can pass through it. With edges 0-1, 0-2, 1-3 and 2-3, a search from 0 to 3 keeps {0, 1, 3},
// backs out to 0, then keeps {0, 2, 3}.
void Graph::Search(std::int32_t node, std::int32_t destination, NodeList& path) {
    _isVisited[static_cast<std::size_t>(node)] = true;
    if (node == destination) {
        _cachedResult.push_back(&CopyList(path));
    } else {
        for (const std::int32_t next : _edges[static_cast<std::size_t>(node)]) {
            if (_isVisited[static_cast<std::size_t>(next)]) continue;
            path.push_back(next);
            Search(next, destination, path);
            path.pop_back();
        }
    }
    _isVisited[static_cast<std::size_t>(node)] = false;
}

Graph::NodeList& Graph::GetList() {
    if (_cacheIndex < _cache.size()) {
        NodeList& list = *_cache[_cacheIndex++];
        list.clear();
        return list;
    }
    // Lists are held by pointer, so growing the cache leaves the reference to the working path
    // valid.
    _cache.push_back(std::make_unique<NodeList>());
    _cache.back()->reserve(4);
    ++_cacheIndex;
    return *_cache.back();
}

Graph::NodeList& Graph::CopyList(const NodeList& source) {
    NodeList& list = GetList();
    list.assign(source.begin(), source.end());
    return list;
}

} // namespace Ecs::Maps
