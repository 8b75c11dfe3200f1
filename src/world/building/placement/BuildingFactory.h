#pragma once

// Every piece of the base is made here: by building mode, the saved base, the location's own
// pieces and the base preset.

#include "ecs/Building/BuildingFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "world/building/keys/BuildingId.h"

#include <cstdint>
#include <string>

namespace Zelk::Extensions {
class SceneObjectExtensions;
}

namespace Platform::Engine {
class SceneHost;
}
namespace Platform::Physics {
class LayerTable;
}
namespace Ecs::Building::Ui {
class BuildingCameraModel;
}

namespace Ecs::Building {

struct BuildingPrefab;
class BuildingPrefabsDatabase;
class BuildingsDatabaseAsset;
class DynamicMeshBuildingFactory;
class IBuildingResourcesChecker;

class IBuildingFactory {
public:
    virtual ~IBuildingFactory() = default;
    // A new piece for the player to place: at the id's default site when one is left, else where a
    // piece of the id was last put, else under the screen centre at angle 0.
    virtual BuildingEntity& CreateAtSite(const BuildingId& id) = 0;
    // A new piece under the cursor at that place, paid as the resource checker says.
    virtual BuildingEntity& CreateBulked(const BuildingId& id, const Platform::Vector3& position, float angle) = 0;
    // A piece with a generated unique name.
    virtual BuildingEntity& Create(const BuildingId& id, const Platform::Vector3& position, float angle) = 0;
    // A piece with the given name.
    virtual BuildingEntity& Create(const BuildingId& id, const Platform::Vector3& position, float angle,
                                   const std::string& name) = 0;
};

// What BuildingFactory keeps.
struct BuildingFactoryNeeds {
    BuildingContext& _building;
    const BuildingPrefabsDatabase& _prefabs;
    const BuildingsDatabaseAsset& _database;
    IBuildingResourcesChecker& _resources;
    Ui::BuildingCameraModel& _camera;
    DynamicMeshBuildingFactory& _dynamicMeshes;
    Platform::Engine::SceneHost& _host;
    ::Zelk::Extensions::SceneObjectExtensions& _scenes;
    const Platform::Physics::LayerTable& _layers;
};

class BuildingFactory final : public IBuildingFactory, private Platform::Di::Keeps<BuildingFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IBuildingFactory>;

    static constexpr const char* ParentName = "BuildingParent";
    static constexpr const char* BuildingsLayer = "Buildings";
    static constexpr const char* KeptLayer = "IgnoreNavmeshNotIgnoreVisible";

    explicit BuildingFactory(const BuildingFactoryNeeds& needs) : Keeps(needs) {}

    BuildingEntity& CreateAtSite(const BuildingId& id) override;
    BuildingEntity& CreateBulked(const BuildingId& id, const Platform::Vector3& position, float angle) override;
    BuildingEntity& Create(const BuildingId& id, const Platform::Vector3& position, float angle) override;
    // An unknown id or one without a template throws before anything is made: no view, no entity,
    // no change of the counter.
    BuildingEntity& Create(const BuildingId& id, const Platform::Vector3& position, float angle,
                           const std::string& name) override;

    // "{id}.{counter}": the counter as it stands when that name is free; otherwise the counter jumps
    // by the number of Building entities and counts on to the first free name.
    std::string GetUniqueName(const BuildingId& id);
    // Whether the pieces of the id without the additional flag now outnumber the catalogue's amount.
    bool IsAdditional(const BuildingId& id);

    std::int32_t Index() const { return _index; }
    // The parent of every piece's view; null before the first piece.
    Platform::Engine::SceneObject* Parent() const { return _parent.Get(); }

private:
    Platform::Engine::SceneObject& EnsureParent();
    // The catalogue row and the template of the id, or the throw that refuses it.
    const BuildingPrefab& CheckBuildable(const BuildingId& id) const;

    std::int32_t _index = 0;
    bool _initialized = false;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _parent;
};

} // namespace Ecs::Building
