#pragma once

// A piece's own run-time mesh (walls, windows, doors and platforms) from the catalogue's mesh
// settings: its mesh kinds and atlas tile, and for a dynamic-mesh template the baked mesh, shared by
// every piece of the id.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "platform/di/Injection.h"
#include "platform/engine/Mesh.h"
#include "world/building/keys/BuildingId.h"

#include <memory>
#include <unordered_map>

namespace Ecs::Building {

class BuildingsDatabaseAsset;

struct DynamicMeshBuildingFactoryNeeds {
    BuildingContext& _building;
    const BuildingsDatabaseAsset& _database;
};

class DynamicMeshBuildingFactory : private Platform::Di::Keeps<DynamicMeshBuildingFactoryNeeds> {
public:
    static constexpr float TopCount = 14.22f;
    static constexpr float Multiplier = 0.125f;

    explicit DynamicMeshBuildingFactory(const DynamicMeshBuildingFactoryNeeds& needs) : Keeps(needs) {}

    // The catalogue has mesh settings for the piece's id.
    bool Accepts(BuildingEntity& entity) const;
    // The mesh settings and tile; the own mesh of a dynamic-mesh template, shown when asked or for a
    // platform.
    void Build(BuildingEntity& entity, bool showAfter);

    std::size_t CachedCount() const { return _cache.size(); }

private:
    std::unordered_map<BuildingId, std::shared_ptr<const Platform::Engine::Mesh>> _cache;
};

} // namespace Ecs::Building
