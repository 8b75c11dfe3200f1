#pragma once

#include "platform/engine/AssetReference.h"
#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

class BuildingEntity;
class StructureEntity;

namespace Platform::Ecs {
template <typename TEntity>
class EntityRef;
}
namespace Platform::Nav {
class NavigationService;
}
namespace Platform::Render {
class Renderer;
}

namespace Stations {

// The model of each station level, one instance shown at a time under a parent, loaded over frames.
// A model that arrives after its owner was destroyed or let its entity go is released, never kept.
class StationLevelModels {
public:
    using ModelRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    // The box about a new model whose walkable graphs are rebuilt: 6 wide, 2 high, 6 deep.
    static constexpr float GraphUpdateWidth = 6.0f;
    static constexpr float GraphUpdateHeight = 2.0f;

    StationLevelModels(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                       Platform::Nav::NavigationService* navigation);
    ~StationLevelModels();
    StationLevelModels(const StationLevelModels&) = delete;
    StationLevelModels& operator=(const StationLevelModels&) = delete;

    // Entry n is the model of level n.
    std::vector<Platform::Engine::AssetReference> LevelsReference;
    // Handed to the station's building while a new model loads.
    std::vector<Platform::Engine::Ref<Platform::Render::Renderer>> EmptyMeshes;

    // Releases the model shown, then instantiates level's model under parent (local placement).
    // Nothing past the last model, on a failed instantiation, or when the owner went meanwhile.
    Platform::Tasks::Task<ModelRef> SetLevel(std::int32_t level, Platform::Engine::SceneObject* parent);
    // Shows the station's level, unless it is past the last model. A building entity of the station
    // that is alive has EmptyMeshes as its renderers and no navigation cut while the model loads,
    // then the model's meshes, atlas and cut. The walkable graphs about the new model are rebuilt.
    void Upgrade(StructureEntity& station, BuildingEntity* building, Platform::Engine::SceneObject* parent);

    // The owner let its entity go: a model still loading is released when it arrives.
    void Unlinked() { ++_generation; }
    // The owner is destroyed: nothing it started goes on, and the shown model is released.
    void Dispose();

    Platform::Engine::SceneObject* Current() const;

private:
    Platform::Tasks::Task<> ShowLevel(std::int32_t level, Platform::Engine::SceneObject* parent,
                                      std::shared_ptr<Platform::Ecs::EntityRef<BuildingEntity>> piece);
    static void ShowOnBuilding(BuildingEntity& building, Platform::Engine::SceneObject& model);
    void ReleaseCurrent();

    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Platform::Nav::NavigationService* _navigation;
    Platform::Engine::AsyncHandle<ModelRef> _currentHandle;
    Platform::Tasks::CancellationSource _lifetime;
    std::uint64_t _generation = 0;
    Platform::Tasks::Task<> _upgrade;
};

} // namespace Stations
