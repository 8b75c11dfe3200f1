#pragma once

// What a new player level opens: the catalogue entries and item blueprints of exactly that level
// are recorded as opened (new in the interface), and the catalogue tabs whose entries are still
// new get their mark.

#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/building/keys/EBuildingType.h"

#include <array>
#include <vector>

namespace Blueprints {
class IBlueprintDatabase;
}
namespace Shared {
class SharedContextProvider;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Building {

class BuildingsDatabaseAsset;

struct OpenedBuildingsSystemNeeds {
    UmpireContext& _umpire;
    ::Shared::SharedContextProvider& _shared;
    const BuildingsDatabaseAsset& _database;
};

// Each Visible, non-furniture entry whose required level is the player's level exactly and that is
// not recorded yet becomes Opened; its type is flagged for the tab marks and the Building button
// is marked. Levels skipped over open nothing.
class IncreaseLevelSetOpenedBuildingsSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                                    private Platform::Di::Keeps<OpenedBuildingsSystemNeeds> {
public:
    explicit IncreaseLevelSetOpenedBuildingsSystem(const OpenedBuildingsSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

struct OpenedBlueprintsSystemNeeds {
    UmpireContext& _umpire;
    ::Shared::SharedContextProvider& _shared;
    const ::Blueprints::IBlueprintDatabase& _blueprints;
};

// Each item blueprint of exactly the player's level not recorded yet becomes Opened; any new one
// marks the Blueprints button.
class ChangeExperienceSetOpenedBlueprintsSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                                        private Platform::Di::Keeps<OpenedBlueprintsSystemNeeds> {
public:
    explicit ChangeExperienceSetOpenedBlueprintsSystem(const OpenedBlueprintsSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// For every flagged type but furniture, in declaration order: the tab is marked while some entry
// of the type is still Opened; the flag is lowered.
class ChangeExperienceSetOpenedFiltersSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                                     private Platform::Di::Keeps<OpenedBuildingsSystemNeeds> {
public:
    static constexpr std::array<EBuildingType, 7> Types = {
        EBuildingType::None,      EBuildingType::Structure, EBuildingType::Station, EBuildingType::Defence,
        EBuildingType::Furniture, EBuildingType::Npc,       EBuildingType::Raid};

    explicit ChangeExperienceSetOpenedFiltersSystem(const OpenedBuildingsSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Building
