/*
 * Describes a local notification to the rest of the game and gives the list entry that wraps one.
 * ILocalNotification pairs getters and setters under one name, told apart by their argument, so
 * that callers needn't know whether a phone stands behind it. PendingNotification shares ownership
 * of a notification and adds the flag for scheduling it again. LocalNotificationDummy implements
 * the same interface with plain fields and no platform calls.
 */
#pragma once

#include "platform/core/Exception.h"
#include "platform/services/LocalTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Zelk::LocalNotification {

// The numbers end up in the notification file through Type(), so existing members must keep
// theirs. A new member also needs its name and a higher bound in ToString.
enum class ENotificationType : std::int32_t {
    None = 0,
    Walking = 1,
    DailyReward = 2,
    CraftSuccess = 3,
    EnergyFill = 4,
    StationUpgradeComplete = 5,
    ScoutSearchComplete = 6,
    MutantsAtBase = 7,
    PetFoodRefill = 8,
};

// The member's name ("CraftSuccess"); empty for a value that is none of them.
constexpr std::string_view ToString(ENotificationType type) {
    // Indexed by the enum's number, so the names must follow the enum's order without a gap.
    constexpr std::string_view names[] = {"None",
                                          "Walking",
                                          "DailyReward",
                                          "CraftSuccess",
                                          "EnergyFill",
                                          "StationUpgradeComplete",
                                          "ScoutSearchComplete",
                                          "MutantsAtBase",
                                          "PetFoodRefill"};
    const auto index = static_cast<std::int32_t>(type);
    // Both ends are tested because a cast can put any number into the enum: 3 gives
    // "CraftSuccess", while -1 and 9 give the empty text.
    return index >= 0 && index < 9 ? names[index] : std::string_view();
}

using LocalDateTime = Platform::Services::LocalDateTime;

// One notification of the phone. An absent text is the empty string.
class ILocalNotification {
public:
    virtual ~ILocalNotification() = default;
    // Absent until one is set. The Android platform fills it in when it schedules a notification
    // that has none.
    virtual std::optional<std::int32_t> Id() const = 0;
    virtual void Id(std::optional<std::int32_t> value) = 0;
    virtual std::string Title() const = 0;
    virtual void Title(std::string value) = 0;
    virtual std::string Body() const = 0;
    virtual void Body(std::string value) = 0;
    virtual std::string Subtitle() const = 0;
    // An implementation may drop the value: the Android one ignores it and reads back empty.
    virtual void Subtitle(std::string value) = 0;
    // The channel id on Android.
    virtual std::string Group() const = 0;
    virtual void Group(std::string value) = 0;
    virtual std::optional<std::int32_t> BadgeNumber() const = 0;
    // Absent and 0 are different values here, and the notification file keeps a flag to tell them
    // apart.
    virtual void BadgeNumber(std::optional<std::int32_t> value) = 0;
    virtual bool ShouldAutoCancel() const = 0;
    virtual void ShouldAutoCancel(bool value) = 0;
    virtual std::optional<LocalDateTime> DeliveryTime() const = 0;
    // Whether an absent time is accepted depends on the implementation: the Android one throws,
    // the dummy stores it. Code that doesn't know which it holds has to pass a time.
    virtual void DeliveryTime(std::optional<LocalDateTime> value) = 0;
    virtual std::optional<LocalDateTime> OriginalDeliveryTime() const = 0;
    // On Android this is held beside the phone's record, not in it, so a notification built from a
    // delivered record starts without one.
    virtual void OriginalDeliveryTime(std::optional<LocalDateTime> value) = 0;
    // An ENotificationType value.
    virtual std::int32_t Type() const = 0;
    // A plain number, so a value outside the enum survives being saved and read back.
    virtual void Type(std::int32_t value) = 0;
    // Handed to the platform.
    virtual bool Scheduled() const = 0;
    virtual std::string SmallIcon() const = 0;
    virtual void SmallIcon(std::string value) = 0;
    virtual std::string LargeIcon() const = 0;
    virtual void LargeIcon(std::string value) = 0;
};

// A notification the game asked for, as the manager lists it. Entries are shared: the list, the
// sender's caller and the callbacks hold the same one.
class PendingNotification {
public:
    explicit PendingNotification(std::shared_ptr<ILocalNotification> notification)
        : _notification(std::move(notification)) {
        // The test reads the member because the parameter has already been moved from. No setter
        // replaces the handle later, which lets Notification() dereference it without a test.
        if (!_notification) throw Platform::Exception("Value cannot be null. (Parameter 'notification')");
    }

    // Schedule it again after the platform's notifications were cleared.
    bool Reschedule() const { return _reschedule; }
    // Only records the wish; scheduling again is up to the code that walks the list.
    void Reschedule(bool value) { _reschedule = value; }
    // The const covers the entry and not the notification, which callers may change through this
    // reference and which every holder of the handle then sees changed.
    ILocalNotification& Notification() const { return *_notification; }
    // For callers that must keep the notification alive beyond the entry, which the plain
    // reference doesn't do.
    const std::shared_ptr<ILocalNotification>& NotificationHandle() const { return _notification; }

private:
    // Off until someone sets it, and not part of what the serializer saves.
    bool _reschedule = false;
    std::shared_ptr<ILocalNotification> _notification;
};

using PendingNotificationHandle = std::shared_ptr<PendingNotification>;

// Stands in where there is no phone, or the player switched notifications off: it only keeps what
// it is given and is never scheduled.
class LocalNotificationDummy final : public ILocalNotification {
public:
    std::optional<std::int32_t> Id() const override { return _id; }
    // Nothing assigns an id by itself here; it stays absent unless a caller sets one.
    void Id(std::optional<std::int32_t> value) override { _id = value; }
    std::string Title() const override { return _title; }
    void Title(std::string value) override { _title = std::move(value); }
    std::string Body() const override { return _body; }
    void Body(std::string value) override { _body = std::move(value); }
    std::string Subtitle() const override { return _subtitle; }
    // Kept and read back, unlike on the Android notification.
    void Subtitle(std::string value) override { _subtitle = std::move(value); }
    std::string Group() const override { return _group; }
    void Group(std::string value) override { _group = std::move(value); }
    std::optional<std::int32_t> BadgeNumber() const override { return _badge; }
    void BadgeNumber(std::optional<std::int32_t> value) override { _badge = value; }
    bool ShouldAutoCancel() const override { return _autoCancel; }
    void ShouldAutoCancel(bool value) override { _autoCancel = value; }
    std::optional<LocalDateTime> DeliveryTime() const override { return _deliveryTime; }
    // An absent time is fine here, as there is no platform record that needs one.
    void DeliveryTime(std::optional<LocalDateTime> value) override { _deliveryTime = value; }
    std::optional<LocalDateTime> OriginalDeliveryTime() const override { return _originalDeliveryTime; }
    void OriginalDeliveryTime(std::optional<LocalDateTime> value) override { _originalDeliveryTime = value; }
    std::int32_t Type() const override { return _type; }
    void Type(std::int32_t value) override { _type = value; }
    // A constant: the Android platform refuses this type in ScheduleNotification, so there is no
    // moment at which it could turn true.
    bool Scheduled() const override { return false; }
    std::string SmallIcon() const override { return _smallIcon; }
    void SmallIcon(std::string value) override { _smallIcon = std::move(value); }
    std::string LargeIcon() const override { return _largeIcon; }
    void LargeIcon(std::string value) override { _largeIcon = std::move(value); }

private:
    std::optional<std::int32_t> _id;
    std::string _title;
    std::string _body;
    std::string _subtitle;
    std::string _group;
    std::optional<std::int32_t> _badge;
    bool _autoCancel = false;
    std::optional<LocalDateTime> _deliveryTime;
    std::optional<LocalDateTime> _originalDeliveryTime;
    // 0 is ENotificationType::None.
    std::int32_t _type = 0;
    std::string _smallIcon;
    std::string _largeIcon;
};

} // namespace Zelk::LocalNotification
