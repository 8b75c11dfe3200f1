#pragma once

// The map plan's event points as map entities, a tap on an incident marker, and Dider's action
// icons while a mutant attack is at the base.

#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "ecs/WorldCanvas/WorldCanvasFwd.h"
#include "platform/di/Injection.h"
#include "world/map/keys/IOnMapLoadedListener.h"

#include <vector>

namespace Map::Ui {
class OpenMapLocationWindowController;
}

namespace Ecs::Building::Ui {
class BuildingCameraModel;
}

namespace Ecs::Incidents {

// Every event point of the map plan becomes a map point named by its Id, linked with its children.
class CreateIncidentPointsSystem final : public Maps::IOnMapLoadedListener {
public:
    using Injection = Platform::Di::Interfaces<Maps::IOnMapLoadedListener>;

    explicit CreateIncidentPointsSystem(MapContext& scene) : _scene(scene) {}

    void OnMapLoaded(Maps::MapPlanBehaviour& plan) override;

private:
    MapContext& _scene;
};

// A tapped incident marker on screen opens its location; one off screen centres the camera on it.
class IncidentPointClickSystem final : public AReactiveSystem<WorldCanvasEntity> {
public:
    IncidentPointClickSystem(WorldCanvasContext& worldCanvas, MapContext& scene,
                             ::Map::Ui::OpenMapLocationWindowController& open,
                             Building::Ui::BuildingCameraModel& camera);

protected:
    bool Filter(WorldCanvasEntity* entity) override;
    void React(std::vector<WorldCanvasEntity*>& entities) override;

private:
    MapContext& _scene;
    ::Map::Ui::OpenMapLocationWindowController& _open;
    Building::Ui::BuildingCameraModel& _camera;
};

// While a mutant attack is in progress, Dider offers no actions.
class HideDiderActionIconsMutantAttackSystem final : public AReactiveSystem<GameEntity> {
public:
    HideDiderActionIconsMutantAttackSystem(GameContext& game, ActionsContext& actions,
                                           ::Shared::IncidentContextProvider& incidents);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    ActionsContext& _actions;
    IncidentContext& _incidents;
};

} // namespace Ecs::Incidents
