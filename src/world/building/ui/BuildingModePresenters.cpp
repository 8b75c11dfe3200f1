/*
 * Keeps the catalogue filter's current type and tells its listeners, and turns a placed piece into
 * its upgrade. The upgrade first builds the new view beside the old one, where a failure can still
 * be undone by destroying the new view. Then the old view goes, the piece takes the upgrade's
 * data, mesh and former place, and the commands run on the result.
 */
#include "world/building/ui/BuildingModePresenters.h"

#include "ecs/Building/BuildingEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/WorldPose.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/building/views/BuildingPrefabBehaviour.h"
#include "world/building/views/DynamicMeshBuildingFactory.h"

#include <string>

namespace Ecs::Building::Ui {

// Fires even when the type is the one already set. The field is written first, so a listener that
// reads CurrentBuildType sees the new value.
void BuildingFilterPresenter::CurrentBuildType(EBuildingType type) {
    _current = type;
    OnCurrentBuildTypeChanged.Fire(_current);
}

bool BuildingUpgradeController::Upgrade(BuildingEntity& piece) {
    if (!piece.hasBuildingId()) return false;
    const BuildingItemEntry& entry = _database.Find(piece.buildingId().Value);
    if (entry.Upgrade.IsNone()) return false;
    // Both look-ups come before the old view goes, so a refusal leaves the piece as it was.
    const BuildingItemEntry& upgrade = _database.Find(entry.Upgrade);
    const BuildingPrefab* prefab = _prefabs.Find(entry.Upgrade);
    if (prefab == nullptr || !prefab->Prefab)
        throw Platform::Exception("[BuildingUpgradeController] No template for building '" + entry.Upgrade.Value() +
                                      "'",
                                  "Add a record of the id to the BuildingPrefabsDatabase.");

    // Parent, name and pose are gathered while the old view still exists. A piece without a view
    // has no parent to build under and ends in the exception below.
    Platform::Engine::SceneObject* old = nullptr;
    if (piece.hasBehaviour())
        if (Platform::Engine::ABehaviour* behaviour = piece.behaviour().Component.Get()) old = &behaviour->Owner();
    Platform::Engine::SceneObject* parent = old != nullptr ? old->Parent() : nullptr;
    const Platform::Vector3 position = piece.hasPosition() ? piece.position().Vector : Platform::Vector3{};
    const float angle = piece.hasRotation() ? piece.rotation().Angle : 0.0f;
    const std::string viewName = old != nullptr ? old->Name() : entry.Upgrade.Value();
    if (parent == nullptr) throw Platform::Exception("[BuildingUpgradeController] The piece has no view to replace");
    Platform::Engine::SceneObject& view = parent->CreateChild(viewName);
    IEcsBuilding* building = nullptr;
    try {
        prefab->Prefab(view);
        Platform::Engine::SetWorldPosition(view, position);
        Platform::Engine::SetWorldRotation(view, Platform::Quaternion::AngleAxis(angle, {0.0f, 1.0f, 0.0f}));
        building = view.GetBehaviour<IEcsBuilding>();
    } catch (...) {
        view.Destroy();
        throw;
    }
    if (building == nullptr) {
        view.Destroy();
        throw Platform::Exception("[BuildingUpgradeController] The template of '" + entry.Upgrade.Value() +
                                  "' has no building behaviour");
    }
    // From here on there is no way back: every failure handled above leaves the old view standing.
    if (old != nullptr) old->Destroy();
    building->Build(piece);

    piece.ReplaceBuildingId(upgrade.Id);
    piece.ReplaceRemoveType(upgrade.RemoveType);
    piece.ReplaceBuildingConstruction(upgrade.ConstructionType);
    piece.ReplaceBuildingType(upgrade.Type);
    piece.isMovable(upgrade.IsMovable);
    piece.isRotatable(upgrade.IsRotatable);
    // Looks one step further: in a chain A to B to C, the piece stays upgradeable after becoming B
    // and stops being so as C.
    piece.isUpgradeable(!upgrade.Upgrade.IsNone());
    // Asked after the upgrade's data is on the piece, so the answer concerns the new piece and not
    // the old one.
    if (_meshes.Accepts(piece)) _meshes.Build(piece, true);
    // The template's pose was taken as the piece's; the piece keeps the place it had.
    piece.ReplacePosition(position);
    piece.ReplaceRotation(angle);
    BuildingExtensions::SynchronizeTransform(piece);
    // Last, so that each command meets the finished piece, together with whatever the commands
    // before it changed.
    for (IUpgradeBuildingCommand* command : _commands)
        if (command->Accepts(piece)) command->Apply(piece);
    return true;
}

} // namespace Ecs::Building::Ui
