#pragma once

// The placement grid on the ground while the player builds: made from its template once the plan
// has loaded (only where the plan allows building), then each frame shown for the grid the piece
// under the cursor snaps to, or for the catalogue tab's grid while nothing is being placed, and
// faded out when building mode is off.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector4.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/keys/EGridSize.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <optional>

namespace Platform::Engine {
class ITime;
class SceneHost;
} // namespace Platform::Engine
namespace Platform::Render {
class ShaderGlobals;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Zelk::Extensions {
class SceneObjectExtensions;
}

namespace Ecs::Building {

class BuildingGridBehaviour;
class BuildingsDatabaseAsset;
namespace Ui {
class BuildingFilterPresenter;
}

struct GridDrawingSystemNeeds {
    BuildingContext& _building;
    GameContext& _game;
    const BuildingsDatabaseAsset& _database;
    Ui::BuildingFilterPresenter& _filter;
    // The template of the grid view.
    const BuildingGridBehaviour& _buildingGridBehaviour;
    Platform::Render::ShaderGlobals& _globals;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::ITime& _time;
    Platform::Engine::SceneHost& _host;
    ::Zelk::Extensions::SceneObjectExtensions& _scenes;
};

class GridDrawingSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, ::Ecs::Structures::IOnPlanLoadedListener>,
      private Platform::Di::Keeps<GridDrawingSystemNeeds> {
public:
    static constexpr const char* ObjectName = "BuildingGrid";
    static constexpr const char* PositionName = "building_grid_position";
    static constexpr const char* ParametersName = "building_grid_parameters";

    explicit GridDrawingSystem(const GridDrawingSystemNeeds& needs) : Keeps(needs) {}

    // Where building is allowed: the grid view in the main scene, sized to the building area and
    // hidden.
    void OnPlanLoaded(::Ecs::Structures::PlanBehaviour& plan) override;
    // A building mode outside None..Move, or a tab of another type than Structure, Station,
    // Furniture and Raid while in Standby, throws an out-of-range error.
    void Execute() override;

    // The tab's grid: the Large one for structures, the Normal one for the other buildable types.
    static EGridSize TabGrid(EBuildingType type);

    // The live grid view; none before a plan allowed building, or once the main scene is gone.
    BuildingGridBehaviour* Grid() const { return _grid.Get(); }
    const Platform::Vector4& Settings() const { return _settings; }

private:
    void Show(EGridSize size, float height);

    Platform::Engine::Ref<BuildingGridBehaviour> _grid;
    // None until the first show, so the first size is always read from the catalogue (a default
    // size would leave the grid drawn with empty settings when it happened to be the first one).
    std::optional<EGridSize> _size;
    Platform::Vector4 _settings{};
};

} // namespace Ecs::Building
