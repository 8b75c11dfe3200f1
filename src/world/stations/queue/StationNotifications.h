#pragma once

#include "core/time/Clock.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "services/notifications/LocalNotifications.h"

#include <vector>

namespace Stations {

// What StationLastCraftKeeper keeps.
struct StationLastCraftKeeperNeeds {
    ::Ecs::IClock& _clock;
    ::Zelk::LocalNotification::ILocalNotifications& _notifications;
};

// The end time last scheduled per notification type, so an unchanged end is not scheduled again.
class StationLastCraftKeeper final : private Platform::Di::Keeps<StationLastCraftKeeperNeeds> {
public:
    explicit StationLastCraftKeeper(const StationLastCraftKeeperNeeds& needs);

    // Schedules the notice of the station's last element; null does nothing.
    void SendNotify(const StructureEntity* station);

private:
    Platform::InsertionOrderedMap<::Zelk::LocalNotification::ENotificationType, double> _ends;
};

// What StationCraftNotificationSystem keeps.
struct StationCraftNotificationSystemNeeds {
    StructureContext& _context;
    StationLastCraftKeeper& _keeper;
};

// Tells the keeper about the production that finishes last.
class StationCraftNotificationSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                             private Platform::Di::Keeps<StationCraftNotificationSystemNeeds> {
public:
    explicit StationCraftNotificationSystem(const StationCraftNotificationSystemNeeds& needs);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StationUpdateNotificationSystem keeps.
struct StationUpdateNotificationSystemNeeds {
    ::Ecs::IClock& _clock;
    ::Zelk::LocalNotification::ILocalNotifications& _notifications;
};

// Schedules the notice of a finished upgrade or repair when the upgrade flow asks for it.
class StationUpdateNotificationSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                              private Platform::Di::Keeps<StationUpdateNotificationSystemNeeds> {
public:
    StationUpdateNotificationSystem(const StationUpdateNotificationSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Stations
