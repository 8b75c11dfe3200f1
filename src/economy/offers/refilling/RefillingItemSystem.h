#pragma once

#include "core/time/Clock.h"
#include "economy/offers/refilling/RefillingItemDatabase.h"
#include "economy/offers/refilling/RefillingItemTimestampSave.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Systems.h"
#include "persistence/dataservice/IDataService.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "services/notifications/LocalNotifications.h"

#include <cstdint>
#include <vector>

namespace RefillingItems {

// What RefillingItemSystem keeps.
struct RefillingItemSystemNeeds {
    Trade::IInventory& _inventory;
    Zelk::DataService::IDataService& _dataService;
    Ecs::IClock& _clock;
    Zelk::LocalNotification::ILocalNotifications& _notifications;
    const RefillingItemDatabase& _database;
};

// Refills the trade items of the refilling table by a fixed amount per whole period up to their
// maximum, also for the time the game was closed. The timers live in the Shared Refilling
// component for the interface and are stored as "RefillingItems.Save"; a refill of a nearly empty
// item schedules its phone notifications for when it will be full. Bound once in the project
// container, so it runs whatever location is loaded, and stops only while the game is paused.
class RefillingItemSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Platform::Ecs::IExecuteSystem>,
      private Platform::Di::Keeps<RefillingItemSystemNeeds> {
public:
    // Seconds by which a new delay must differ from the one last scheduled for the same kind of
    // notification before it is scheduled again.
    static constexpr std::int32_t NotificationPause = 600;

    // Throws when an item of the table has a period or step below 1, which no refill could follow.
    RefillingItemSystem(const RefillingItemSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

    // Loads the stored timers and fills for the time since, or starts the timers of a new game
    // (items that start full are set to their maximum). A stored record of another version or
    // damaged bytes throw and leave the record as it was.
    void Initialize() override;
    // Schedules the notifications the last fill asked for, then fills once per clock second.
    void Execute() override;

private:
    using Records = ::RefillingItems::RefillingRecords;
    using Entry = ::RefillingItems::RefillingEntry;

    struct NotificationRequest {
        const RefillingItem* Item;
        std::int32_t Count;
    };

    void InitializeAllItems(std::int64_t now);
    void CreateNewValue(Records& records, const RefillingItem& item, std::int64_t time);
    void Load(std::int64_t now);
    void Fill(std::int64_t now);
    void Save();
    void ScheduleNotifications(const RefillingItem& item, std::int32_t count);

    SharedContext& _shared;

    RefillingItemTimestampSave _save;
    // Reused by every fill, so the once-a-second fill does not build a new map.
    Records _records;
    std::vector<NotificationRequest> _requests;
    // The delay last scheduled per kind of notification, for this run only.
    Platform::InsertionOrderedMap<Zelk::LocalNotification::ENotificationType, std::int32_t> _scheduled;
};

} // namespace RefillingItems
