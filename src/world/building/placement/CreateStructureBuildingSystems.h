#pragma once

// A placed station, raid piece or piece of furniture becomes a structure of the location, under the
// outdoor and named like the piece, so that the structures' actions, containers and saves serve it.
// The piece keeps the structure's id: moving it again makes no second one.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Structures {
class IStructureBuilder;
}

namespace Ecs::Building {

struct CreateStructureBuildingSystemNeeds {
    BuildingContext& _building;
    ::Ecs::Structures::IStructureBuilder& _builder;
    StructureContext& _structure;
};

// Makes the structure of one complete piece; a piece without a structure behaviour is skipped, and
// without an outdoor structure nothing changes but an error naming the piece.
void CreateStructureFor(BuildingEntity& piece, ::Ecs::Structures::IStructureBuilder& builder,
                        StructureContext& structure);

// Stations and raid pieces (the Structure flag).
class CreateStructureBuildingSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                            private Platform::Di::Keeps<CreateStructureBuildingSystemNeeds> {
public:
    explicit CreateStructureBuildingSystem(const CreateStructureBuildingSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

// Furniture.
class CreateStructureFromFurnitureBuildingSystem final
    : public ::Ecs::AReactiveSystem<BuildingEntity>,
      private Platform::Di::Keeps<CreateStructureBuildingSystemNeeds> {
public:
    explicit CreateStructureFromFurnitureBuildingSystem(const CreateStructureBuildingSystemNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override;
    void React(std::vector<BuildingEntity*>& entities) override;
};

} // namespace Ecs::Building
