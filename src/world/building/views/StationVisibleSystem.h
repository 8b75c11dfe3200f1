#pragma once

// A station placed in the base shows its level: the catalogue's, or, for one placed from the
// inventory, the level it had when it was taken out (the first record of its id among the removed
// structures). The level's model loads later; meanwhile the piece has no renderers and no cut.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "world/building/keys/BuildingReferences.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Stations {
class IStructureLevelBehaviour;
}
namespace Zelk::DataService {
class IDataService;
}
namespace Platform::Ecs {
template <typename TEntity>
class EntityRef;
}

namespace Ecs::Building {

class BuildingsDatabaseAsset;
namespace Ui {
class BuildingVisibleController;
}

struct StationVisibleSystemNeeds {
    BuildingContext& _building;
    ::Zelk::DataService::IDataService& _data;
    const BuildingsDatabaseAsset& _database;
    const Ui::BuildingVisibleController& _visible;
};

class StationVisibleSystem final : public Ecs::AReactiveSystem<BuildingEntity>,
                                   private Platform::Di::Keeps<StationVisibleSystemNeeds> {
public:
    explicit StationVisibleSystem(const StationVisibleSystemNeeds& needs);
    // Pieces still waiting for their model are let go; their models find no piece.
    ~StationVisibleSystem() override;
    StationVisibleSystem(const StationVisibleSystem&) = delete;
    StationVisibleSystem& operator=(const StationVisibleSystem&) = delete;

    // The level tasks still waiting for their model.
    std::size_t Pending();

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;

private:
    // Holds the piece until the model arrives; a piece destroyed meanwhile is left alone.
    // The behaviour is asked at once, before the task first waits.
    static Platform::Tasks::Task<> ShowLevel(::Stations::IStructureLevelBehaviour& behaviour, std::int32_t level,
                                             std::shared_ptr<Platform::Ecs::EntityRef<BuildingEntity>> piece);

    std::vector<RendererRef> _empty;
    std::vector<Platform::Tasks::Task<>> _tasks;
    // The pieces the tasks hold, one each.
    std::vector<std::shared_ptr<Platform::Ecs::EntityRef<BuildingEntity>>> _held;
};

} // namespace Ecs::Building
