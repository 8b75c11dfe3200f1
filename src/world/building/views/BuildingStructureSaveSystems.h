#pragma once

// What the gameplay scene keeps of the base outside the location record: a station placed again
// takes back the state it had when it was taken out, and the default places of pieces are read at
// start and written whenever they change. The remembered places of this visit start empty.

#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Zelk::DataService {
class IDataService;
}

namespace Ecs::Building {

struct BuildingStructureLoadSystemNeeds {
    StructureContext& _structure;
    BuildingContext& _building;
    Zelk::DataService::IDataService& _dataService;
};

// A persistent structure with a behaviour named like a placed piece takes the newest removed
// state of the piece's id out of the record; the record is stored again when one was used.
class BuildingStructureLoadSystem final : public ::Ecs::AReactiveSystem<StructureEntity>,
                                          private Platform::Di::Keeps<BuildingStructureLoadSystemNeeds> {
public:
    explicit BuildingStructureLoadSystem(const BuildingStructureLoadSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

struct BuildingsDefaultPositionNeeds {
    BuildingContext& _building;
    Zelk::DataService::IDataService& _dataService;
};

class BuildingsDefaultPositionLoadSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                                 private Platform::Di::Keeps<BuildingsDefaultPositionNeeds> {
public:
    explicit BuildingsDefaultPositionLoadSystem(const BuildingsDefaultPositionNeeds& needs) : Keeps(needs) {}
    void Initialize() override;
};

class BuildingsDefaultPositionSaveSystem final : public ::Ecs::AReactiveSystem<BuildingEntity>,
                                                 private Platform::Di::Keeps<BuildingsDefaultPositionNeeds> {
public:
    explicit BuildingsDefaultPositionSaveSystem(const BuildingsDefaultPositionNeeds& needs);

protected:
    bool Filter(BuildingEntity* entity) override { return entity->hasBuildingsDefaultPosition(); }
    void React(std::vector<BuildingEntity*>& entities) override;
};

struct BuildingsPreviousPositionLoadSystemNeeds {
    BuildingContext& _building;
};

class BuildingsPreviousPositionLoadSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
      private Platform::Di::Keeps<BuildingsPreviousPositionLoadSystemNeeds> {
public:
    explicit BuildingsPreviousPositionLoadSystem(const BuildingsPreviousPositionLoadSystemNeeds& needs)
        : Keeps(needs) {}
    void Initialize() override;
};

} // namespace Ecs::Building
