/*
 * Shows the building grid while the player builds and hides it when there is no building mode.
 * OnPlanLoaded creates the grid object for a plan whose settings are enabled; Execute then picks
 * size and height from the building mode and passes them to Show. The current size and its
 * settings vector are kept between runs, so the catalogue is read only when the size changes.
 */
#include "world/building/views/GridDrawingSystem.h"

#include "core/scene/SceneObjectExtensions.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneHost.h"
#include "platform/render/Material.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/ui/BuildingModePresenters.h"
#include "world/building/views/BuildingGridBehaviour.h"

#include <string>

namespace Ecs::Building {

EGridSize GridDrawingSystem::TabGrid(EBuildingType type) {
    switch (type) {
    case EBuildingType::Structure:
        return EGridSize::Large;
    case EBuildingType::Station:
    case EBuildingType::Furniture:
    case EBuildingType::Raid:
        return EGridSize::Normal;
    // Other types have no grid and end in the throw below, which names the type.
    default:
        break;
    }
    throw Platform::Exception("[GridDrawingSystem] Building type out of range for the grid: " + ToString(type));
}

void GridDrawingSystem::OnPlanLoaded(::Ecs::Structures::PlanBehaviour& plan) {
    if (!plan.Settings.Enabled) return;
    Platform::Engine::SceneObject& object = _host.CreateObject(ObjectName);
    auto& grid = object.AddBehaviour<BuildingGridBehaviour>(_scheduler, _time, _globals);
    // Execute reaches the grid through this reference and does nothing while it gives null.
    _grid = object.GetBehaviourRefTo(grid);
    grid.Show();
    grid.SetSize({plan.Settings.Size[0], plan.Settings.Size[1]});
    // A failed move is only a warning; the grid stays in use where it is.
    if (!_scenes.MoveToMainScene(object))
        D::Warning("[GridDrawingSystem]", "No main scene is loaded: the", ObjectName, "stays in the active scene");
    grid.Hide(_settings);
}

void GridDrawingSystem::Execute() {
    BuildingGridBehaviour* grid = _grid.Get();
    BuildingEntity* settings = _building.buildingSettingsEntity();
    // Show dereferences the grid without a check of its own, so this test has to come first.
    if (grid == nullptr || settings == nullptr || !settings->buildingSettings().Enabled) return;
    // A missing mode component counts as None and so hides the grid.
    const EBuildingMode mode = _building.hasBuildingMode() ? _building.buildingMode().Value : EBuildingMode::None;
    switch (mode) {
    case EBuildingMode::Create:
    case EBuildingMode::Edit:
    case EBuildingMode::Move: {
        BuildingEntity* cursor = _building.cursorEntity();
        // A piece without snap grids has no grid to show.
        if (cursor != nullptr && cursor->hasGridSize())
            Show(cursor->gridSize().Horizontal, cursor->hasPosition() ? cursor->position().Vector.y : 0.0f);
        return;
    }
    case EBuildingMode::Standby: {
        BuildingEntity* cursor = _building.cursorEntity();
        // In standby the size follows the selected build type, not the cursor; without a cursor
        // position the height is 0.
        Show(TabGrid(_filter.CurrentBuildType()),
             cursor != nullptr && cursor->hasPosition() ? cursor->position().Vector.y : 0.0f);
        return;
    }
    case EBuildingMode::None:
        grid->Hide(_settings);
        return;
    }
    // The cases above all return, so only a mode value without a case gets here.
    throw Platform::Exception("[GridDrawingSystem] Building mode out of range: " +
                              std::to_string(static_cast<int>(mode)));
}

void GridDrawingSystem::Show(EGridSize size, float height) {
    BuildingGridBehaviour& grid = *_grid.Get();
    grid.Show();
    grid.SetY(height);
    // Without a camera target that has a position, the vector set last stays in the globals.
    const GameEntity* target = _game.cameraTargetEntity();
    if (target != nullptr && target->hasPosition()) {
        const Platform::Vector3& at = target->position().Vector;
        _globals.SetVector(PositionName, {at.x, at.y, at.z, 0.0f});
    }
    if (_size != size) {
        // Read first: a size without settings throws and leaves the current ones.
        _settings = _database.BuildingSettings.GetVector(size);
        // Set only after the read, so a size that threw still counts as a change and is looked up
        // again on the next call.
        _size = size;
    }
    _globals.SetVector(ParametersName, _settings);
}

} // namespace Ecs::Building
