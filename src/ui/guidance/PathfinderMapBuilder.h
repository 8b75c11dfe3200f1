#pragma once

// The loaded location's room graph: its rooms and outdoor area as nodes, the passages between them
// as edges, and every simple route between two nodes.

#include "core/ids/InstanceId.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "startup/SystemPhases.h"
#include "ui/guidance/keys/IdListView.h"
#include "world/map/Graph.h"
#include "world/structures/containers/ContainerContent.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Ui::Guidance {

using Ecs::Structures::IdListView;

// A room or the outdoor area: the room on the other side of each passage that touches it, in
// passage order (two doors to one room list it twice). The list is a pool list, read only while
// the graph is built.
struct ArrowNode {
    InstanceId Id;
    std::vector<InstanceId>* Connections = nullptr;
};

class IPathfinderMapBuilder {
public:
    virtual ~IPathfinderMapBuilder() = default;
    // Every simple route from source to destination, both included; empty when either is not a
    // node. The routes are views of pooled lists, valid until the next query: keep a copy.
    virtual const std::vector<IdListView>& GetAllPath(const InstanceId& source, const InstanceId& destination) = 0;
};

// What PathfinderMapBuilder keeps.
struct PathfinderMapBuilderNeeds {
    StructureContext& _structures;
};

class PathfinderMapBuilder final
    : public ::Ecs::ASystem<::Ecs::Bootstrap::IGizmoSystem, IPathfinderMapBuilder, ::Saves::ILocationLoadProcessor,
                            ::Ecs::Structures::ILocationFirstRunProcessor>,
      private Platform::Di::Keeps<PathfinderMapBuilderNeeds> {
public:
    static constexpr std::size_t PoolCapacity = 12;
    static constexpr std::size_t ListCapacity = 4;

    explicit PathfinderMapBuilder(const PathfinderMapBuilderNeeds& needs);

    const std::vector<IdListView>& GetAllPath(const InstanceId& source, const InstanceId& destination) override;
    // The save is not read: the graph comes from the plan's structures.
    void Load(const ::Saves::LocationSave& save) override;
    // Collects the passages the first time only, then rebuilds nodes, connections and graph. A
    // passage whose set side is not a node is a damaged plan: a data error naming passage and side.
    void Build() override;
    void Gizmo() override {}

    // How many lists the pool holds, for the checks that a warm pool allocates none.
    std::size_t PoolSize() const { return _cache.size(); }

private:
    std::vector<InstanceId>& GetList();
    std::int32_t IndexOf(const InstanceId& id) const;

    std::optional<::Ecs::Maps::Graph> _graph;
    std::size_t _cacheIndex = 0;
    // Each list on the heap of its own, so a growing pool never moves a list a view looks at.
    std::vector<std::unique_ptr<std::vector<InstanceId>>> _cache;
    std::vector<InstanceId> _passages;
    std::unordered_map<std::int32_t, ArrowNode> _mapping;
    std::vector<ArrowNode> _rooms;
    std::vector<InstanceId> _roomIds;
    std::vector<IdListView> _allPaths;
    // Counts the queries that rewound the pool; the views check it.
    std::uint32_t _generation = 0;
};

} // namespace Ui::Guidance
