#pragma once

// The building world of a base or raid scene: the mode entity with the two octrees, the mode, the
// representation table, the next-piece run and the atlas materials, then the ground; in a base the
// fixed garage block besides.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/math/Bounds.h"

namespace Ecs::Building {

class BuildingsDatabaseAsset;

struct InitializeBuildingSystemNeeds {
    BuildingContext& _building;
    const BuildingsDatabaseAsset& _database;
};

class InitializeBuildingSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                       private Platform::Di::Keeps<InitializeBuildingSystemNeeds> {
public:
    explicit InitializeBuildingSystem(const InitializeBuildingSystemNeeds& needs) : Keeps(needs) {}

    void Initialize() override;

    // Steps 1 to 4 alone: the mode entity, without the ground.
    static BuildingEntity& CreateModeEntity(BuildingContext& building, const BuildingsDatabaseAsset& database);
};

struct BaseInitializeBuildingSystemNeeds {
    BuildingContext& _building;
};

class BaseInitializeBuildingSystem final : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
                                           private Platform::Di::Keeps<BaseInitializeBuildingSystemNeeds> {
public:
    static constexpr const char* GarageName = "Garage";
    static constexpr Platform::Bounds GarageBox{{13.0f, 1.5f, 13.0f}, {3.75f, 1.5f, 3.75f}};

    explicit BaseInitializeBuildingSystem(const BaseInitializeBuildingSystemNeeds& needs) : Keeps(needs) {}

    void Initialize() override;
};

} // namespace Ecs::Building
