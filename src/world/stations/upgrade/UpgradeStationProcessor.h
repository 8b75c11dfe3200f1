#pragma once

#include "core/ids/InstanceId.h"
#include "economy/store/IStore.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"
#include "world/stations/craft/BoostStationBlueprint.h"
#include "world/stations/keys/BlueprintId.h"

#include <functional>

namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace Ecs::Analytics {
class IAttribution;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Stations {

class StationCraft;

// Starts the upgrade (or, at level 0, the repair) of a station through its own queue, and passes a
// tap on the running upgrade to the boost offer.
class UpgradeStationProcessor final {
public:
    UpgradeStationProcessor(StructureContext& context, ::Ecs::Storekeeper::IPlayerInventoryAndChest& inventory,
                            ::Zelk::Analytics::IAnalytics& analytics, IBoostStationBlueprint& boost,
                            StationCraft& craft, ::Ecs::Analytics::IAttribution& attribution);

    // Takes the ingredients of the upgrade of the station's level and queues it, then calls back.
    // A missing station, a level without an upgrade or a queue without room is logged and changes
    // nothing: no ingredient is taken and there is no call back.
    void Upgrade(InstanceId station, const std::function<void()>& callback = {});
    // The boost offer for the running upgrade; an empty queue is logged and offers nothing.
    void OnBoost(InstanceId station);
    [[nodiscard]] bool IsBoostAvailable(InstanceId station);
    void OnShowed(::Trade::EPurchaseResult result, StructureEntity& station);

private:
    StructureEntity* FindQueued(InstanceId station, const char* operation);
    void StartUpgrade(StructureEntity& station, const ::Blueprints::BlueprintId& blueprint);

    StructureContext& _context;
    ::Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    ::Zelk::Analytics::IAnalytics& _analytics;
    IBoostStationBlueprint& _boost;
    StationCraft& _craft;
    ::Ecs::Analytics::IAttribution& _attribution;
};

} // namespace Stations
