#pragma once

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/structures/presets/PlanDatabaseAsset.h"

#include <memory>
#include <string>

namespace Ecs::Structures {

// What LocationContainerPresetProvider keeps.
struct LocationContainerPresetProviderNeeds {
    ::Shared::MapContextProvider& _map;
    ::Shared::SharedContextProvider& _shared;
    ::Shared::RaidContextProvider& _raid;
};

// The room templates that the location's current preset adds to the plan.
class LocationContainerPresetProvider final : private Platform::Di::Keeps<LocationContainerPresetProviderNeeds> {
public:
    using Keeps::Keeps;

    void SetDatabase(std::shared_ptr<const PlanDatabaseAsset> database) { _database = std::move(database); }
    // The template of the area's entry for the player's location's preset; nullptr without one. No
    // raid is current until raids come, so a raid base gets its templates too for now.
    const PlanTemplate* GetPrefab(const std::string& fullName) const;

private:
    std::shared_ptr<const PlanDatabaseAsset> _database;
};

} // namespace Ecs::Structures
