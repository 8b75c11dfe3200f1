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

// The end time last scheduled per notification type, so an unchanged end is not scheduled again.
class StationLastCraftKeeper final {
public:
    StationLastCraftKeeper(::Ecs::IClock& clock, ::Zelk::Notifications::ILocalNotifications& notifications);

    // Schedules the notice of the station's last element; null does nothing.
    void SendNotify(const StructureEntity* station);

private:
    ::Ecs::IClock& _clock;
    ::Zelk::Notifications::ILocalNotifications& _notifications;
    Platform::InsertionOrderedMap<::Zelk::Notifications::ENotificationType, double> _ends;
};

// Tells the keeper about the production that finishes last.
class StationCraftNotificationSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StationCraftNotificationSystem(StructureContext& context, StationLastCraftKeeper& keeper);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    StructureContext& _context;
    StationLastCraftKeeper& _keeper;
};

// Schedules the notice of a finished upgrade or repair when the upgrade flow asks for it.
class StationUpdateNotificationSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StationUpdateNotificationSystem(StructureContext& context, ::Ecs::IClock& clock,
                                    ::Zelk::Notifications::ILocalNotifications& notifications);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    ::Ecs::IClock& _clock;
    ::Zelk::Notifications::ILocalNotifications& _notifications;
};

} // namespace Stations
