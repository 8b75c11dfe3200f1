#pragma once

// Fills the project-wide Map context once at start: one entity per location of the locations
// table, in table order, with its stored state and its expected loot.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "items/storekeeper/ItemId.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <utility>
#include <vector>

class MapEntity;

namespace Plan {
class LocationsDatabase;
}

namespace Ecs::Maps {

class MapLocationSaveProcessor;

// What SharedMapLoadProcessor keeps.
struct SharedMapLoadProcessorNeeds {
    const Plan::LocationsDatabase& _locations;
    ::Shared::MapContextProvider& _map;
    MapLocationSaveProcessor& _saves;
    ::Shared::SharedContextProvider& _shared;
};

class SharedMapLoadProcessor final : public Platform::Di::IInitializable,
                                     private Platform::Di::Keeps<SharedMapLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using RewardPair = std::pair<::Zelk::Storekeeper::ItemId, float>;

    // Matches no location: the player's location name while there is no player.
    static constexpr const char* NoLocation = "-1";

    using Keeps::Keeps;

    // A location without a preset is left off the map with an error naming it.
    void Initialize() override;
    // The expected loot per item of the location's current preset, largest first; none when the
    // location has no container content.
    void SearchReward(MapEntity& location);
    // Descending by value.
    static bool SortBuffer(const RewardPair& a, const RewardPair& b) { return b.second < a.second; }

private:
    Platform::InsertionOrderedMap<::Zelk::Storekeeper::ItemId, float> _buffer;
    std::vector<RewardPair> _sortBuffer;
};

} // namespace Ecs::Maps
