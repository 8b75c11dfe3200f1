#pragma once

// Location resets: forgetting a location's records, moving the other locations to their next
// presets, and the update step that gives the base the burglar station it may lack.

#include "persistence/saves/location/ILocationResetProcessor.h"
#include "persistence/saves/upgrade/IUpdateVersionProvider.h"
#include "platform/di/Injection.h"
#include "startup/scenes/keys/LocationId.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <string>
#include <vector>

namespace Shared {
class MapContextProvider;
}

namespace Trade {
class IInventory;
}

namespace Plan {
class LocationsDatabase;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Saves {

class ISaveBridge;

// What LocationResetProcessor keeps.
struct LocationResetProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::MapContextProvider& _map;
};

// The base is never reset: asking for it is logged as an error and changes nothing.
class LocationResetProcessor final : public ILocationResetProcessor,
                                     private Platform::Di::Keeps<LocationResetProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationResetProcessor>;

    using Keeps::Keeps;

    void ResetLocal(const Plan::LocationId& location) override;
    void ResetGlobal(const Plan::LocationId& location) override;
};

// What ResetLocationOnChangePreset keeps.
struct ResetLocationOnChangePresetNeeds {
    Zelk::DataService::IDataService& _dataService;
    ISaveBridge& _bridge;
    ::Shared::MapContextProvider& _map;
};

// A location given a new preset while the player was elsewhere is rebuilt from it on the next visit;
// the current location keeps its preset until the player is somewhere else.
class ResetLocationOnChangePreset final : public Ecs::Maps::IOnMapInitializedListener,
                                          public Ecs::Structures::IOnPlanInitializedListener,
                                          private Platform::Di::Keeps<ResetLocationOnChangePresetNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<Ecs::Maps::IOnMapInitializedListener, Ecs::Structures::IOnPlanInitializedListener>;

    using Keeps::Keeps;

    // Moves every other location whose next preset differs to it and forgets its scene record, then
    // writes the save file, also when nothing changed.
    void ResetPreset(const Plan::LocationId& current);
    void OnMapInitialized() override;
    void OnPlanInitialized() override;
};

// What GetBurglarSystem keeps.
struct GetBurglarSystemNeeds {
    const Ecs::Upgrade::IUpdateVersionProvider& _updateVersionProvider;
    Zelk::DataService::IDataService& _dataService;
    Trade::IInventory& _inventory;
    ::Shared::MapContextProvider& _map;
    const Plan::LocationsDatabase& _database;
};

// After an update from a version up to 1.10.3, the base's record is checked for the burglar station:
// one it lacks is given as a trade item to build it from, and the base's building version becomes 1.
// No installer binds it.
class GetBurglarSystem final : public Ecs::Upgrade::IUpgradeVersionProcessor,
                               private Platform::Di::Keeps<GetBurglarSystemNeeds> {
public:
    static constexpr int UpgradeOrder = 1100;

    using Injection = Platform::Di::Interfaces<Ecs::Upgrade::IUpgradeVersionProcessor>;

    using Keeps::Keeps;

    int Order() const override { return UpgradeOrder; }
    // Reads the second and third numbers of the previous version; one with fewer than three numbers
    // fails with an error naming it.
    void Upgrade(const Ecs::Upgrade::Version& previous, const Ecs::Upgrade::Version& current) override;

private:
    void GiveStations();

    std::vector<std::string> _stations{"Station.Burglar"};
};

} // namespace Saves
