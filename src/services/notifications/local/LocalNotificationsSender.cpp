/*
 * Turns a feature's request for a reminder into an entry of the notifications manager. The public
 * sends make the final texts from keys or take them as given; those with an offset go through
 * SendPlanned, which works out the time, and all end in the core Send, which hands the entry to
 * the manager only while the player's switch is on. The type is written on the entry afterwards,
 * and RemoveAll and FindAll later pick entries out of the manager's list by it. Found walks that
 * live list without copying it, so its iterators watch the list's version. The Android class adds
 * a repeat interval on top.
 */
#include "services/notifications/local/LocalNotificationsSender.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Shared/SharedContext.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"

namespace Zelk::LocalNotification {

// The context is fetched once and kept by reference, so it has to outlive this object; the
// settings in it are read anew on each send.
ALocalNotifications::ALocalNotifications(const ALocalNotificationsNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {}

bool ALocalNotifications::IsDay(LocalDateTime date) {
    // Only the hour counts and the end is exclusive: 09:00 and 22:59 are day, 23:00 and 08:59 are
    // night.
    const int hour = date.Hour();
    return hour >= DayStartHour && hour < DayEndHour;
}

PlannedTime ALocalNotifications::CalculateTimeWithDayNightOffset(std::int32_t offset) const {
    const LocalDateTime t = _clock.Now().AddSeconds(offset);
    if (IsDay(t)) return {t, t, false};
    int hour = DayStartHour;
    // One pass in list order, comparing hours and not dates: with pending deliveries at 09:15 and
    // then 10:40 the hour goes from 9 to 10 to 11. Entries without a delivery time are passed
    // over.
    for (const PendingNotificationHandle& entry : _notifications.PendingNotifications()) {
        const auto time = entry->Notification().DeliveryTime();
        if (time && time->Hour() == hour) ++hour;
    }
    // The morning is counted from the date of t itself: 02:00 gives 09:00 later that day, but
    // 23:30 gives 09:00 of the day already ending, which lies before t. Whoever uses Morning has
    // to compare it with Time first.
    return {t, t.Date().AddSeconds(hour * 3600.0), true};
}

bool ALocalNotifications::NotificationsOn() const {
    // The entity is checked before its value is read; while there are no settings yet,
    // notifications count as switched off.
    const auto* settings = _shared.gameSettingsEntity();
    return settings != nullptr && _shared.gameSettings().Notifications;
}

PendingNotificationHandle ALocalNotifications::Send(const std::string& title, const std::string& body,
                                                    LocalDateTime deliveryTime, LocalDateTime originalDeliveryTime,
                                                    bool reschedule, const std::string& intentData) {
    if (NotificationsOn()) {
        // The manager may return null here; that falls through to the dummy below, so callers can
        // use the returned entry without a null check.
        PendingNotificationHandle entry = _notifications.SendNotification(title, body, deliveryTime, std::nullopt,
                                                                          reschedule, {}, {}, {}, intentData);
        if (entry) {
            entry->Notification().OriginalDeliveryTime(originalDeliveryTime);
            return entry;
        }
    }
    // Nothing listed or scheduled; the caller still gets an entry to look at.
    return std::make_shared<PendingNotification>(std::make_shared<LocalNotificationDummy>());
}

PendingNotificationHandle ALocalNotifications::SendPlanned(const std::string& title, const std::string& body,
                                                           std::int32_t offset, ENotificationType type,
                                                           const std::string& intentData) {
    const PlannedTime planned = CalculateTimeWithDayNightOffset(offset);
    // At night the reminder goes at t and carries the morning as its original time; a morning
    // already before t (t late in the evening) would make the background pass drop it unsent, so
    // then t is the original time too.
    const LocalDateTime original = planned.Night && planned.Morning >= planned.Time ? planned.Morning : planned.Time;
    // Night at 02:00 with no clash: delivery 02:00, original 09:00. Night at 23:30: both are
    // 23:30. The reschedule flag goes in as true by day and false by night.
    PendingNotificationHandle entry = Send(title, body, planned.Time, original, !planned.Night, intentData);
    // Written on a dummy too, which is harmless as a dummy is in no list. For a listed entry this
    // is the value RemoveAll and FindAll compare, so a send that skipped it would leave an entry
    // they can't match.
    entry->Notification().Type(static_cast<std::int32_t>(type));
    return entry;
}

PendingNotificationHandle ALocalNotifications::Send(const std::string& titleKey, const std::string& bodyKey,
                                                    std::int32_t deliveryTimeOffset, ENotificationType type,
                                                    const std::string& intentData) {
    PendingNotificationHandle entry =
        SendPlanned(_formatter.Localize(titleKey), _formatter.Localize(bodyKey), deliveryTimeOffset, type, intentData);
    // Overrides the false that SendPlanned passes at night, so on this route the flag is set at
    // any hour. The formatted and non-localized sends keep what SendPlanned chose.
    entry->Reschedule(true);
    return entry;
}

PendingNotificationHandle ALocalNotifications::Send(const std::string& titleKey, const std::string& bodyKey,
                                                    LocalDateTime deliveryTime, ENotificationType type,
                                                    const std::string& intentData) {
    // A fixed time skips the day and night planning: 03:00 stays 03:00, as both the delivery and
    // the original time.
    PendingNotificationHandle entry =
        Send(_formatter.Localize(titleKey), _formatter.Localize(bodyKey), deliveryTime, deliveryTime, true, intentData);
    entry->Notification().Type(static_cast<std::int32_t>(type));
    return entry;
}

std::string ALocalNotifications::Formatted(const std::string& key, const std::vector<std::string>& arguments) const {
    const std::string text = _localization.Find(key).Str();
    // Arguments go in before the markup is parsed, so markup inside an argument is parsed along
    // with the text.
    return _formatter.Parse(Extensions::StringExtensions::Detail::Format(text, arguments));
}

PendingNotificationHandle ALocalNotifications::SendFormatted(const std::string& titleKey,
                                                             const std::vector<std::string>& titleArguments,
                                                             const std::string& bodyKey,
                                                             std::int32_t deliveryTimeOffset, ENotificationType type,
                                                             const std::string& intentData) {
    return SendPlanned(Formatted(titleKey, titleArguments), _formatter.Localize(bodyKey), deliveryTimeOffset, type,
                       intentData);
}

PendingNotificationHandle ALocalNotifications::SendFormatted(const std::string& titleKey,
                                                             const std::vector<std::string>& titleArguments,
                                                             const std::string& bodyKey,
                                                             const std::vector<std::string>& bodyArguments,
                                                             std::int32_t deliveryTimeOffset, ENotificationType type,
                                                             const std::string& intentData) {
    return SendPlanned(Formatted(titleKey, titleArguments), Formatted(bodyKey, bodyArguments), deliveryTimeOffset, type,
                       intentData);
}

PendingNotificationHandle
ALocalNotifications::SendFormattedBody(const std::string& titleKey, const std::string& bodyKey,
                                       const std::vector<std::string>& bodyArguments, std::int32_t deliveryTimeOffset,
                                       ENotificationType type, const std::string& intentData) {
    return SendPlanned(_formatter.Localize(titleKey), Formatted(bodyKey, bodyArguments), deliveryTimeOffset, type,
                       intentData);
}

PendingNotificationHandle ALocalNotifications::SendNonLocalized(const std::string& title, const std::string& body,
                                                                std::int32_t deliveryTimeOffset, ENotificationType type,
                                                                const std::string& intentData) {
    // The texts go out as given, with no lookup and no markup parsing; the night planning still
    // applies.
    return SendPlanned(title, body, deliveryTimeOffset, type, intentData);
}

void ALocalNotifications::RemoveAll(ENotificationType type) {
    // Only the list: in the queue mode these are not on the platform yet.
    const auto wanted = static_cast<std::int32_t>(type);
    // How many went matters to no one: none of the type is left.
    (void)_notifications.PendingNotifications().RemoveIf(
        [&](const PendingNotificationHandle& entry) { return entry->Notification().Type() == wanted; });
}

ALocalNotifications::Found ALocalNotifications::FindAll(ENotificationType type) const {
    // The result refers to the manager's list rather than copying it, so it must not outlive the
    // manager.
    return Found(_notifications.PendingNotifications(), static_cast<std::int32_t>(type));
}

ALocalNotifications::Found::Iterator::Iterator(const PendingNotificationList* list, std::size_t index,
                                               std::int32_t type)
    : _list(list), _index(index), _type(type), _version(list->Version()) {
    // Moves to the first match, so a fresh iterator never rests on an entry of another type. For
    // end(), whose index is SIZE_MAX, the loop stops at once.
    SkipOthers();
}

void ALocalNotifications::Found::Iterator::Check() const {
    // The version was taken when the iterator was made. After a change the index may point at
    // another entry, so the walk has to be started again.
    if (_list->Version() != _version)
        throw Platform::Exception("Collection was modified; enumeration operation may not execute.");
}

void ALocalNotifications::Found::Iterator::SkipOthers() {
    while (_index < _list->Size() && (*_list)[_index]->Notification().Type() != _type) ++_index;
}

const PendingNotificationHandle& ALocalNotifications::Found::Iterator::operator*() const {
    Check();
    if (_index >= _list->Size()) throw Platform::Exception("[LocalNotifications] Read past the found entries");
    return (*_list)[_index];
}

ALocalNotifications::Found::Iterator& ALocalNotifications::Found::Iterator::operator++() {
    Check();
    // At the end the index stays put. Without the test, incrementing end() would wrap SIZE_MAX
    // round to 0 and start the walk again.
    if (_index < _list->Size()) ++_index;
    SkipOthers();
    return *this;
}

bool ALocalNotifications::Found::Iterator::operator==(const Iterator& other) const {
    // The end is a state, not one index: a walk over five entries stops at index 5 and still
    // equals end() at SIZE_MAX.
    const bool atEnd = _list == nullptr || _index >= _list->Size();
    const bool otherAtEnd = other._list == nullptr || other._index >= other._list->Size();
    if (atEnd || otherAtEnd) {
        // Only the left side is checked, which in a range-for is the walking iterator.
        if (atEnd && otherAtEnd) Check(); // a walk ending over a changed list fails rather than stop short
        return atEnd == otherAtEnd;
    }
    return _list == other._list && _index == other._index;
}

namespace Android {

PendingNotificationHandle AndroidLocalNotifications::Send(const std::string& titleKey, const std::string& bodyKey,
                                                          std::int32_t deliveryTimeOffset, double repeatInterval,
                                                          ENotificationType type, const std::string& intentData) {
    PendingNotificationHandle entry = Send(titleKey, bodyKey, deliveryTimeOffset, type, intentData);
    // With notifications off the entry holds a dummy, the cast gives null and the interval is
    // dropped.
    if (auto* android = dynamic_cast<AndroidLocalNotification*>(&entry->Notification()))
        android->InternalNotification().repeatIntervalSeconds = repeatInterval;
    return entry;
}

} // namespace Android

} // namespace Zelk::LocalNotification
