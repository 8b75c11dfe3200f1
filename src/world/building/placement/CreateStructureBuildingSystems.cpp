/*
 * Turns finished building pieces into structures that stand under the location's outdoor
 * structure. Two reactive systems wake on the building state, each lets through the pieces its own
 * Filter accepts, and both hand them to CreateStructureFor, which has the structure built and
 * writes its id back on the piece. That id also marks the work as done, since Waiting turns away a
 * piece that already has a structure target.
 */
#include "world/building/placement/CreateStructureBuildingSystems.h"

#include "ecs/Building/BuildingMatcher.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "world/building/keys/EBuildingState.h"
#include "world/building/keys/EBuildingType.h"
#include "world/building/placement/BuildingExtensions.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureBuilder.h"

#include <string>

namespace Ecs::Building {

namespace {

// The order of the tests counts: buildingState() is read only once hasBuildingState() has passed.
bool Waiting(const BuildingEntity& piece) {
    return !piece.hasStructureTarget() && piece.hasBuildingState() &&
           piece.buildingState().Value == EBuildingState::Complete && piece.hasBehaviour() && !piece.isDestroyed();
}

// Takes the first one the index yields and ignores the rest; null when there is none.
StructureEntity* FirstOutdoor(StructureContext& structure) {
    for (StructureEntity* entity : GetEntitiesWithStructure(structure, ::Ecs::Structures::EStructureType::Outdoor))
        return entity;
    return nullptr;
}

} // namespace

void CreateStructureFor(BuildingEntity& piece, ::Ecs::Structures::IStructureBuilder& builder,
                        StructureContext& structure) {
    const std::string name = piece.hasName() ? piece.name().Value : std::string{};
    StructureEntity* outdoor = FirstOutdoor(structure);
    // Returning here leaves the piece without a structure target, so a later change of its
    // building state can bring it back.
    if (outdoor == nullptr || !outdoor->hasId()) {
        D::Error("[CreateStructureBuildingSystem]", "No Outdoor structure to put", name,
                 "under: it stays a piece only");
        return;
    }
    auto* behaviour = BuildingExtensions::GetComponent<::Ecs::Structures::IStructureBehaviour>(piece);
    if (behaviour == nullptr) return;
    StructureEntity& made = builder.Initialize(outdoor->id().Value, *behaviour, name);
    // Has to follow Initialize, which supplies the id; from here on Waiting is false for this
    // piece.
    piece.AddStructureTarget(made.id().Value);
}

CreateStructureBuildingSystem::CreateStructureBuildingSystem(const CreateStructureBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingState())), Keeps(needs) {}

bool CreateStructureBuildingSystem::Filter(BuildingEntity* entity) { return Waiting(*entity) && entity->isStructure(); }

void CreateStructureBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) CreateStructureFor(*piece, _builder, _structure);
}

CreateStructureFromFurnitureBuildingSystem::CreateStructureFromFurnitureBuildingSystem(
    const CreateStructureBuildingSystemNeeds& needs)
    : AReactiveSystem(needs._building.CreateCollector(BuildingMatcher::BuildingState())), Keeps(needs) {}

bool CreateStructureFromFurnitureBuildingSystem::Filter(BuildingEntity* entity) {
    return Waiting(*entity) && entity->hasBuildingType() && entity->buildingType().Value == EBuildingType::Furniture;
}

void CreateStructureFromFurnitureBuildingSystem::React(std::vector<BuildingEntity*>& entities) {
    for (BuildingEntity* piece : entities) CreateStructureFor(*piece, _builder, _structure);
}

} // namespace Ecs::Building
