/*
 * Writes the completed pieces of the building world into a named preset held in memory.
 * OnPlanLoaded takes a copy of the plan's presets, and SavePreset then gathers a fresh preset from
 * the building, structure and storekeeper worlds and puts it in place of the newest version under
 * that name. Besides the pieces themselves it records container contents, spawn points and station
 * levels, each tied to its piece by name. SortBuildings puts the entries in building order before
 * the result is stored.
 */
#include "world/building/placement/PlanBuildingSave.h"

#include "core/scene/ShapeCreator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/ContainerCells.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/Matcher.h"
#include "platform/engine/WorldPose.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingConstruction.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/placement/BuildingsDatabaseAsset.h"
#include "world/structures/plan/StructureTransforms.h"

#include <algorithm>
#include <vector>

namespace Ecs::Building {

namespace {

using ::Ecs::Structures::BuildingEntry;
using ::Ecs::Structures::BuildingIngredients;
using ::Ecs::Structures::BuildingsPreset;
using ::Ecs::Structures::EnemyPoint;

// The sort rank: platforms 0, walls 1, everything else 2, including an id the database does not
// know.
int Group(const BuildingEntry& entry, const BuildingsDatabaseAsset& database) {
    const BuildingItemEntry* row = database.TryFind(entry.Id);
    if (row == nullptr) return 2;
    if (row->ConstructionType == EBuildingConstruction::Platform) return 0;
    if (row->ConstructionType == EBuildingConstruction::Wall) return 1;
    return 2;
}

// What the container holds, cell by cell.
BuildingIngredients Contents(const std::string& name, const StorekeeperEntity& container) {
    BuildingIngredients contents;
    contents.Name = name;
    for (const auto& cell : ::Zelk::Storekeeper::ContainerCells::Visible(container)) {
        if (!cell || cell->IsEmpty()) continue;
        contents.Ingredients.push_back({cell->Item().Target, cell->Quantity()});
    }
    return contents;
}

// A creature spawn point as the population reads it: its group and team, its path and the corners
// of its area, in the world.
EnemyPoint Point(const std::string& name, const StructureEntity& structure) {
    EnemyPoint point;
    point.Name = name;
    if (structure.hasSpawnGroup()) point.GroupId = structure.spawnGroup().Value;
    if (structure.hasOwnerTeam()) point.Team = structure.ownerTeam().Flags;
    if (structure.hasWaypoint()) point.Points = structure.waypoint().List;
    if (structure.hasWaypointArea() && structure.waypointArea().Area) {
        const auto& area = structure.waypointArea();
        // Without a shape object the matrix is the identity, so the corners are kept as they are
        // stored.
        const Platform::Engine::SceneObject* shape = area.RecalculateTransform.Get();
        const Platform::Matrix4x4 matrix = shape != nullptr
                                               ? ::Ecs::Structures::LocalToWorld(Platform::Engine::PoseOf(*shape))
                                               : Platform::Matrix4x4::Identity();
        // The outline the shape was drawn from, which is what a raid's area is read as; a mesh given
        // as triangles has no outline, and its corners are all there is to keep.
        const ::Zelk::Shapes::ShapeCreator* creator =
            shape != nullptr ? shape->GetBehaviour<::Zelk::Shapes::ShapeCreator>() : nullptr;
        const std::vector<Platform::Vector3>& corners =
            creator != nullptr && !creator->Points.empty() ? creator->Points : area.Area->vertices;
        // Corners are stored after the shape's transform is applied, so the saved area no longer
        // depends on the shape object.
        for (const Platform::Vector3& corner : corners)
            point.Area.push_back(::Ecs::Structures::TransformPoint(matrix, corner));
    }
    return point;
}

} // namespace

void SortBuildings(BuildingsPreset& preset, const BuildingsDatabaseAsset& database) {
    if (!preset.Buildings) return;
    // A stable sort keeps the order inside a rank: wall A, chest B, floor C, floor D become C, D,
    // A, B. Placed in that order, walls come after the platforms that may carry them, which
    // matters because RefreshWallSupport throws for a wall with no support.
    std::stable_sort(preset.Buildings->begin(), preset.Buildings->end(),
                     [&database](const BuildingEntry& a, const BuildingEntry& b) {
                         return Group(a, database) < Group(b, database);
                     });
}

// The asset is copied, so adding presets or replacing versions here does not change the lists of
// the plan's own asset.
void PlanBuildingSave::OnPlanLoaded(::Ecs::Structures::PlanBehaviour& plan) {
    _presets = plan.BuildingPreset ? std::make_shared<::Ecs::Structures::PlanBuildingPresetAsset>(*plan.BuildingPreset)
                                   : std::make_shared<::Ecs::Structures::PlanBuildingPresetAsset>();
}

void PlanBuildingSave::SavePreset(const std::string& presetName) {
    // Allows saving when no plan has been loaded yet.
    if (!_presets) _presets = std::make_shared<::Ecs::Structures::PlanBuildingPresetAsset>();
    auto found = std::find_if(_presets->Presets.begin(), _presets->Presets.end(),
                              [&presetName](const auto& entry) { return entry.Preset == presetName; });
    if (found == _presets->Presets.end()) {
        ::Ecs::Structures::BuildingPresetVersioned entry;
        entry.Preset = presetName;
        entry.VersionBuildings.push_back(std::make_shared<BuildingsPreset>());
        _presets->Presets.push_back(std::move(entry));
        // Taken anew because push_back may move the elements and leave the earlier iterator
        // invalid.
        found = std::prev(_presets->Presets.end());
    }
    if (found->VersionBuildings.empty()) found->VersionBuildings.push_back(std::make_shared<BuildingsPreset>());
    // Kept for the whole gathering, since the new preset still needs one flag from the version it
    // replaces.
    const std::shared_ptr<const BuildingsPreset> old = found->VersionBuildings.back();

    auto preset = std::make_shared<BuildingsPreset>();
    // All four lists are made present even if nothing goes into them, so the saved preset has
    // empty lists and not absent ones.
    preset->Buildings.emplace();
    preset->Points.emplace();
    preset->Ingredients.emplace();
    preset->Levels.emplace();
    // The group guarantees the four components, so the loop reads id, position, rotation and state
    // without asking; name and structure target are optional and are checked.
    Platform::Ecs::Group<BuildingEntity>& placed = _building.GetGroup(
        Platform::Ecs::Matcher().AllOf({BuildingComponentsLookup::BuildingId, BuildingComponentsLookup::Position,
                                        BuildingComponentsLookup::Rotation, BuildingComponentsLookup::BuildingState}));
    std::vector<BuildingEntity*> pieces;
    for (BuildingEntity* piece : placed.GetEntities(pieces)) {
        // Built-in pieces and those not yet complete stay out of the preset.
        if (piece->isBuiltin() || piece->buildingState().Value != EBuildingState::Complete) continue;
        BuildingEntry entry;
        entry.Name = piece->hasName() ? piece->name().Value : std::string();
        entry.Id = piece->buildingId().Value;
        entry.Position = piece->position().Vector;
        entry.Angle = piece->rotation().Angle;
        // This flag is not read from the piece but carried over by name from the previous version,
        // so renaming a piece loses its link to the old value.
        entry.IsPosition = old && old->FindBuilding(entry.Name).IsPosition;
        preset->Buildings->push_back(entry);
        // Comes after the entry is added, so a piece without a structure, or whose structure is
        // gone, is still saved, only without contents, point or level.
        if (!piece->hasStructureTarget()) continue;
        StructureEntity* structure = GetEntityWithId(_structures, piece->structureTarget().Id);
        if (structure == nullptr) continue;
        if (structure->hasContainer()) {
            if (const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, structure->container().Id))
                preset->Ingredients->push_back(Contents(entry.Name, *container));
        }
        if (structure->hasStructure() && structure->structure().Type == ::Ecs::Structures::EStructureType::NpcPosition)
            preset->Points->push_back(Point(entry.Name, *structure));
        if (structure->hasStationLevel()) preset->Levels->push_back({entry.Name, structure->stationLevel().Value});
    }
    // Only Buildings is reordered; the other lists refer to entries by name and not by index, so
    // they still match.
    SortBuildings(*preset, _database);
    // Replaces the pointer and leaves the old preset object untouched for others that may still
    // share it.
    found->VersionBuildings.back() = preset;
}

void PlanBuildingSave::SaveNewVersion() { D::Error("[PlanBuildingSave]", "Ещё не сделал сохранение в новую версию"); }

} // namespace Ecs::Building
