#pragma once

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/services/LocalTime.h"
#include "services/notifications/LocalNotifications.h"
#include "services/notifications/local/LocalNotificationsController.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zelk::BbCode {
class IBbCodeFormatter;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Zelk::LocalNotification {

// What ALocalNotifications keeps.
struct ALocalNotificationsNeeds {
    const Localization::ILocalization& _localization;
    ILocalNotificationsManager& _notifications;
    BbCode::IBbCodeFormatter& _formatter;
    const Platform::Services::ILocalClock& _clock;
};

// When a reminder planned some seconds ahead is delivered: at t itself by day, and in the night
// with a morning hour that steps past the hours of other pending deliveries.
struct PlannedTime {
    LocalDateTime Time;
    LocalDateTime Morning;
    bool Night = false;
};

// What features send reminders through: localizes and formats the texts, plans night-time ones
// for the morning and honours the player's notification switch.
class ALocalNotifications : public ILocalNotifications, protected Platform::Di::Keeps<ALocalNotificationsNeeds> {
public:
    // The day runs from 09:00 up to 23:00.
    static constexpr int DayStartHour = 9;
    static constexpr int DayEndHour = 23;

    ALocalNotifications(const ALocalNotificationsNeeds& needs, ::Shared::SharedContextProvider& shared);

    using ILocalNotifications::Send;
    PendingNotificationHandle Send(const std::string& titleKey, const std::string& bodyKey,
                                   std::int32_t deliveryTimeOffset, ENotificationType type,
                                   const std::string& intentData) override;
    PendingNotificationHandle Send(const std::string& titleKey, const std::string& bodyKey, LocalDateTime deliveryTime,
                                   ENotificationType type, const std::string& intentData) override;
    PendingNotificationHandle SendFormatted(const std::string& titleKey, const std::vector<std::string>& titleArguments,
                                            const std::string& bodyKey, std::int32_t deliveryTimeOffset,
                                            ENotificationType type, const std::string& intentData) override;
    PendingNotificationHandle SendFormatted(const std::string& titleKey, const std::vector<std::string>& titleArguments,
                                            const std::string& bodyKey, const std::vector<std::string>& bodyArguments,
                                            std::int32_t deliveryTimeOffset, ENotificationType type,
                                            const std::string& intentData) override;
    PendingNotificationHandle SendFormattedBody(const std::string& titleKey, const std::string& bodyKey,
                                                const std::vector<std::string>& bodyArguments,
                                                std::int32_t deliveryTimeOffset, ENotificationType type,
                                                const std::string& intentData) override;
    void RemoveAll(ENotificationType type) override;

    PendingNotificationHandle SendNonLocalized(const std::string& title, const std::string& body,
                                               std::int32_t deliveryTimeOffset, ENotificationType type,
                                               const std::string& intentData);

    // The manager's pending entries of the type, walked lazily over the live list; a change of the
    // list while walked is refused with an error rather than read past.
    class Found;
    Found FindAll(ENotificationType type) const;

    static bool IsDay(LocalDateTime date);
    PlannedTime CalculateTimeWithDayNightOffset(std::int32_t offset) const;

protected:
    // The core send: listed and scheduled while the player's switch is on, else a dummy entry.
    PendingNotificationHandle Send(const std::string& title, const std::string& body, LocalDateTime deliveryTime,
                                   LocalDateTime originalDeliveryTime, bool reschedule, const std::string& intentData);

private:
    PendingNotificationHandle SendPlanned(const std::string& title, const std::string& body, std::int32_t offset,
                                          ENotificationType type, const std::string& intentData);
    std::string Formatted(const std::string& key, const std::vector<std::string>& arguments) const;
    bool NotificationsOn() const;

    SharedContext& _shared;
};

class ALocalNotifications::Found {
public:
    class Iterator {
    public:
        using value_type = PendingNotificationHandle;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const PendingNotificationList* list, std::size_t index, std::int32_t type);
        const PendingNotificationHandle& operator*() const;
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const;

    private:
        void Check() const;
        void SkipOthers();

        const PendingNotificationList* _list = nullptr;
        std::size_t _index = 0;
        std::int32_t _type = 0;
        std::uint64_t _version = 0;
    };

    Found(const PendingNotificationList& list, std::int32_t type) : _list(list), _type(type) {}
    Iterator begin() const { return Iterator(&_list, 0, _type); }
    Iterator end() const { return Iterator(&_list, SIZE_MAX, _type); }

private:
    const PendingNotificationList& _list;
    std::int32_t _type;
};

namespace Android {

// Adds the notifications that repeat.
class AndroidLocalNotifications final : public ALocalNotifications {
public:
    using Injection = Platform::Di::Interfaces<ILocalNotifications>;
    using ALocalNotifications::ALocalNotifications;

    using ALocalNotifications::Send;
    PendingNotificationHandle Send(const std::string& titleKey, const std::string& bodyKey,
                                   std::int32_t deliveryTimeOffset, double repeatInterval, ENotificationType type,
                                   const std::string& intentData) override;
};

} // namespace Android

} // namespace Zelk::LocalNotification
