/*
 * Builds a graph from the structures and answers route queries with lists from one reused pool.
 * Node numbers are positions in _roomIds, so ids are turned into indices on the way into the graph
 * and back into ids on the way out. Build and GetAllPath both draw lists through GetList, but only
 * GetAllPath rewinds the pool, which is the moment when earlier views stop being valid.
 */
#include "ui/guidance/PathfinderMapBuilder.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ui::Guidance {

using Ecs::Structures::EStructureType;

PathfinderMapBuilder::PathfinderMapBuilder(const PathfinderMapBuilderNeeds& needs) : Keeps(needs) {
    _cache.reserve(PoolCapacity);
}

std::vector<InstanceId>& PathfinderMapBuilder::GetList() {
    // Lists before _cacheIndex are in use, those from it onward are free. Clearing a reused list
    // keeps its capacity, so a repeated query need not allocate for it.
    if (_cacheIndex < _cache.size()) {
        std::vector<InstanceId>& list = *_cache[_cacheIndex++];
        list.clear();
        return list;
    }
    _cache.push_back(std::make_unique<std::vector<InstanceId>>());
    _cache.back()->reserve(ListCapacity);
    ++_cacheIndex;
    return *_cache.back();
}

std::int32_t PathfinderMapBuilder::IndexOf(const InstanceId& id) const {
    for (std::size_t i = 0; i < _roomIds.size(); ++i) {
        if (_roomIds[i] == id) return static_cast<std::int32_t>(i);
    }
    return -1;
}

void PathfinderMapBuilder::Load(const ::Saves::LocationSave&) { Build(); }

void PathfinderMapBuilder::Build() {
    if (_passages.empty()) {
        for (StructureEntity* passage : _structures.GetGroup(StructureMatcher::Passage())) {
            if (passage->hasId()) _passages.push_back(passage->id().Value);
        }
    }

    _rooms.clear();
    _roomIds.clear();
    _mapping.clear();
    for (StructureEntity* entity : _structures) {
        if (!entity->hasStructure() || !entity->hasId()) continue;
        const EStructureType type = entity->structure().Type;
        if (type != EStructureType::Outdoor && type != EStructureType::Room) continue;
        const ArrowNode node{entity->id().Value, &GetList()};
        // The map and _rooms hold copies of the node that share one Connections list, so what the
        // passage loop adds through the map is seen through _rooms below.
        _mapping[static_cast<std::int32_t>(node.Id)] = node;
        _rooms.push_back(node);
        _roomIds.push_back(node.Id);
    }

    for (const InstanceId& id : _passages) {
        const StructureEntity* passage = GetEntityWithId(_structures, id);
        if (passage == nullptr || !passage->hasPassage()) continue;
        const InstanceId from = passage->passage().From;
        const InstanceId to = passage->passage().To;
        // A passage with an unset side joins no two nodes and gives no edge, unlike a set side
        // that is unknown, which throws.
        if (from == InstanceId::None() || to == InstanceId::None()) continue;
        const auto fromNode = _mapping.find(static_cast<std::int32_t>(from));
        const auto toNode = _mapping.find(static_cast<std::int32_t>(to));
        if (fromNode == _mapping.end() || toNode == _mapping.end()) {
            const bool isFrom = fromNode == _mapping.end();
            throw Platform::DataException("The passage " + id.ToString() + " has " + (isFrom ? from : to).ToString() +
                                          " on its " + (isFrom ? "From" : "To") +
                                          " side, which is not a room or the outdoor area");
        }
        fromNode->second.Connections->push_back(to);
        toNode->second.Connections->push_back(from);
    }

    _graph.emplace(static_cast<std::int32_t>(_roomIds.size()));
    for (std::size_t i = 0; i < _rooms.size(); ++i) {
        for (const InstanceId& other : *_rooms[i].Connections) {
            // The index is never -1 here, since the passage loop accepted only ids found in
            // _mapping. One passage between nodes 0 and 1 is listed by both, so each direction is
            // added twice.
            const std::int32_t j = IndexOf(other);
            _graph->AddEdge(static_cast<std::int32_t>(i), j);
            _graph->AddEdge(j, static_cast<std::int32_t>(i));
        }
    }
}

const std::vector<IdListView>& PathfinderMapBuilder::GetAllPath(const InstanceId& source,
                                                                const InstanceId& destination) {
    // Rewinding comes before the possible Build, so that the connection lists and the route lists
    // of this query are drawn one after another and do not overlap.
    _cacheIndex = 0;
    ++_generation;
    if (_roomIds.empty()) Build();
    // Cleared before the checks below, so an unknown room gives an empty result and not the
    // previous query's routes.
    _allPaths.clear();
    const std::int32_t from = IndexOf(source);
    const std::int32_t to = IndexOf(destination);
    if (from == -1 || to == -1) return _allPaths;
    for (const ::Ecs::Maps::Graph::NodeList* path : _graph->GetAllPaths(from, to)) {
        std::vector<InstanceId>& route = GetList();
        for (const std::int32_t node : *path) route.push_back(_roomIds[static_cast<std::size_t>(node)]);
        _allPaths.emplace_back(route, _generation);
    }
    return _allPaths;
}

} // namespace Ui::Guidance
