/*
 * Holds the Android side of local notifications: channel settings, a notification that keeps most
 * of its fields directly in the phone service's record, and the platform that sends, cancels and
 * reports them. The platform creates the notifications, reads their record and channel when
 * scheduling, and marks them through OnScheduled. The untyped calls of the interface lead to the
 * typed ones, the scheduling call after a type check.
 */
#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/services/Notifications.h"
#include "services/notifications/local/LocalNotificationsPlatform.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelk::LocalNotification {

// Passed on as the channel's importance.
enum class NotificationStyle : std::int32_t {
    // The platform's constructor casts these numbers straight to the importance, so they can't be
    // renumbered freely; 1 is left unused.
    None = 0,
    NoSound = 2,
    Default = 3,
    Popup = 4,
};

// Passed on as the lock-screen visibility.
enum class PrivacyMode : std::int32_t {
    // Also cast as they stand, so Secret has to remain -1.
    Secret = -1,
    Private = 0,
    Public = 1,
};

// One channel, as the settings asset configures it.
struct LocalNotificationChannel {
    // What a notification's Group() refers to; the id of the first configured channel becomes the
    // default.
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    // Passed on as the right to bypass do-not-disturb. The importance comes from Style alone.
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    // Milliseconds.
    std::optional<std::vector<std::int32_t>> VibrationPattern;

    LocalNotificationChannel() = default;
    // Leaves the flags, the style and the privacy at the defaults above and the pattern absent.
    LocalNotificationChannel(std::string id, std::string name, std::string description)
        : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)) {}
    // Takes the pattern in 64 bits and keeps it in 32; registration widens it again.
    LocalNotificationChannel(std::string id, std::string name, std::string description, NotificationStyle style,
                             bool highPriority, bool showLights, bool vibrates,
                             const std::optional<std::vector<std::int64_t>>& vibrationPattern, PrivacyMode privacy,
                             bool showsBadge);
};

} // namespace Zelk::LocalNotification

namespace Zelk::LocalNotification::Android {

struct AndroidNotificationsPlatformSettings {
    // The order matters, as the first entry is the default channel. The list may be empty.
    std::vector<LocalNotificationChannel> Channels;
};

// A notification over the phone service's record.
class AndroidLocalNotification final : public ILocalNotification {
public:
    // For sending: a zero-filled record (no badge number reads 0).
    explicit AndroidLocalNotification(std::string channel);
    // One the service delivered.
    AndroidLocalNotification(Platform::Services::NotificationRecord record, std::int32_t id, std::string channel);

    // Gives direct access to the record for fields that ILocalNotification doesn't offer: the
    // serializer restores the intent data and the repeat interval through it.
    Platform::Services::NotificationRecord& InternalNotification() { return _record; }
    const Platform::Services::NotificationRecord& InternalNotification() const { return _record; }
    // The same field that Group() reads and sets, so changing the group before scheduling changes
    // the channel it is sent on.
    const std::string& DeliveredChannel() const { return _deliveredChannel; }
    // Sets the flag for good: cancelling works by id and doesn't touch this object.
    void OnScheduled() { _scheduled = true; }

    std::optional<std::int32_t> Id() const override { return _id; }
    // An id set before scheduling is the one the platform sends under; nullopt makes it take a new
    // one from the service.
    void Id(std::optional<std::int32_t> value) override { _id = value; }
    std::string Title() const override { return _record.title; }
    void Title(std::string value) override { _record.title = std::move(value); }
    std::string Body() const override { return _record.text; }
    void Body(std::string value) override { _record.text = std::move(value); }
    std::string Subtitle() const override { return {}; }
    // The value is dropped, also when a saved file supplies one, and the getter stays empty.
    void Subtitle(std::string) override {}
    std::string Group() const override { return _deliveredChannel; }
    void Group(std::string value) override { _deliveredChannel = std::move(value); }
    std::optional<std::int32_t> BadgeNumber() const override;
    // Absent is stored as -1, which the getter turns back into nullopt; 0 remains a real badge
    // number.
    void BadgeNumber(std::optional<std::int32_t> value) override { _record.number = value.value_or(-1); }
    bool ShouldAutoCancel() const override { return _record.autoCancel; }
    void ShouldAutoCancel(bool value) override { _record.autoCancel = value; }
    // Holds a value even before one was set, because it wraps the record's own time.
    std::optional<LocalDateTime> DeliveryTime() const override { return _record.fireTime; }
    // An absent time is refused: the record always has one.
    void DeliveryTime(std::optional<LocalDateTime> value) override;
    std::optional<LocalDateTime> OriginalDeliveryTime() const override { return _originalDeliveryTime; }
    void OriginalDeliveryTime(std::optional<LocalDateTime> value) override { _originalDeliveryTime = value; }
    std::int32_t Type() const override { return _type; }
    void Type(std::int32_t value) override { _type = value; }
    bool Scheduled() const override { return _scheduled; }
    std::string SmallIcon() const override { return _record.smallIcon; }
    void SmallIcon(std::string value) override { _record.smallIcon = std::move(value); }
    std::string LargeIcon() const override { return _record.largeIcon; }
    void LargeIcon(std::string value) override { _record.largeIcon = std::move(value); }

private:
    Platform::Services::NotificationRecord _record;
    std::optional<std::int32_t> _id;
    // This and the type below are not in the record, so they don't go to the service with a send;
    // the notification file carries them across a restart.
    std::optional<LocalDateTime> _originalDeliveryTime;
    std::int32_t _type = 0;
    std::string _deliveredChannel;
    bool _scheduled = false;
};

// What AndroidNotificationsPlatform keeps.
struct AndroidNotificationsPlatformNeeds {
    // Not owned. It has to outlive the platform, whose destructor still calls it through Dispose.
    Platform::Services::INotificationService& _service;
};

// The manager's platform over the phone's local-notification service: the channels of the settings
// registered at construction, the first the default one.
class AndroidNotificationsPlatform final : public ILocalNotificationsPlatformOf<AndroidLocalNotification>,
                                           public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<AndroidNotificationsPlatformNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalNotificationsPlatform, Platform::Di::IDisposable>;

    // Puts the callback in place before the first channel is registered, and all channels before
    // it returns, so the platform can schedule as soon as it is built.
    AndroidNotificationsPlatform(const AndroidNotificationsPlatformNeeds& needs,
                                 const AndroidNotificationsPlatformSettings& settings);
    ~AndroidNotificationsPlatform() override;

    // Absent while no channel is configured.
    const std::optional<std::string>& DefaultChannelId() const { return _defaultChannelId; }

    // The caller has to keep the returned token, since RemoveNotificationReceived works by it.
    Received::Token AddNotificationReceived(Received::Handler handler) override {
        return _received.Subscribe(std::move(handler));
    }
    // False when the token went already: nothing left to undo.
    void RemoveNotificationReceived(Received::Token token) override { (void)_received.Unsubscribe(token); }
    // Gives the typed object under its interface, which is why it later passes the cast in
    // ScheduleNotification.
    std::shared_ptr<ILocalNotification> CreateNotification() override { return CreateTypedNotification(); }
    void ScheduleNotification(const std::shared_ptr<ILocalNotification>& notification) override;
    std::shared_ptr<AndroidLocalNotification> CreateTypedNotification() override;
    void ScheduleTypedNotification(const std::shared_ptr<AndroidLocalNotification>& notification) override;
    // Goes by id alone: the notification object isn't looked up, and its Scheduled() doesn't
    // change.
    void CancelNotification(std::int32_t id) override { _service.Cancel(id); }
    void DismissNotification(std::int32_t id) override { _service.Dismiss(id); }
    // Handed to the service as one call, because no list of sent ids is kept here.
    void CancelAllScheduledNotifications() override { _service.CancelAll(); }
    void DismissAllDisplayedNotifications() override { _service.DismissAll(); }
    // Nothing to do in this call or the next: scheduling goes straight to the service, so no queue
    // waits here for the game to leave or return.
    void OnForeground() override {}
    void OnBackground() override {}

    // Stops listening to the service; a second call does nothing.
    void Dispose() override;

private:
    void OnReceived(const Platform::Services::DeliveredNotification& delivered);

    // Dispose leaves the handlers subscribed; they just get no further deliveries from the
    // service.
    Received _received;
    std::optional<std::string> _defaultChannelId;
    // True from the constructor to the first Dispose, so that a later call leaves the service's
    // callback alone.
    bool _listening = false;
};

} // namespace Zelk::LocalNotification::Android
