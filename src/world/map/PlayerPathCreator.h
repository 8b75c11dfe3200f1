#pragma once

// The player's moving point on the map: its path, its duration, its place in the queue of paths
// and the notifications of its arrival and of the energy refilled meanwhile.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "world/map/RunPathController.h"

#include <cstdint>
#include <string>

class MapContext;
class MapEntity;
class SharedContext;

namespace Ecs {
class IClock;
}
namespace Trade {
class IInventory;
}
namespace Zelk::LocalNotification {
class ILocalNotifications;
}

namespace Ecs::Maps {

class SimpleMapPathCalculator;

// What PlayerPathCreator keeps.
struct PlayerPathCreatorNeeds {
    Trade::IInventory& _inventory;
    SimpleMapPathCalculator& _calculator;
    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
    IClock& _clock;
    Zelk::LocalNotification::ILocalNotifications& _notifications;
};

class PlayerPathCreator final : public IRunPathControllerListener, private Platform::Di::Keeps<PlayerPathCreatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IRunPathControllerListener>;

    // Path length units per second on foot.
    static constexpr float WalkSpeed = 2.0f;
    // Seconds of a bought trip, whatever its length.
    static constexpr std::int32_t RunTime = 4;
    // The player's energy counts up to this while it refills.
    static constexpr std::int32_t FullEnergy = 13;
    static constexpr std::int32_t EnergySecondsPerUnit = 120;
    static constexpr std::int32_t ArrivalNotificationDelay = 10;

    PlayerPathCreator(const PlayerPathCreatorNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    bool Accepts(EMapPointPathType type) const override { return type == EMapPointPathType::Player; }
    // The duration given and the postfix are not read: a boosted trip lasts RunTime, a walk its
    // length at WalkSpeed. A negative departure time is now. Throws for a location without a marker.
    void SetPath(const Plan::LocationId& departure, const Plan::LocationId& destination, std::int32_t duration,
                 bool boost, const PathRef& path, double departureTimestamp, const std::string& postfix) override;
    void SendNotification(std::int32_t duration, bool boost, const MapEntity& destination);

private:
    MapEntity& Marker(const Plan::LocationId& location) const;

    SharedContext& _shared;
};

} // namespace Ecs::Maps
