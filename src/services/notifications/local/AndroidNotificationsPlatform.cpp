/*
 * Connects the game's notifications to the phone's notification service. The constructor starts
 * listening and registers the configured channels; callers then create a notification, fill it in
 * and pass it to ScheduleNotification, which checks its type and sends its record. Deliveries
 * return through OnReceived, which wraps them in new AndroidLocalNotification objects for the
 * subscribers. Dispose, also run by the destructor, takes the callback off the service.
 */
#include "services/notifications/local/AndroidNotificationsPlatform.h"

#include "platform/core/Exception.h"

namespace Zelk::LocalNotification {

LocalNotificationChannel::LocalNotificationChannel(std::string id, std::string name, std::string description,
                                                   NotificationStyle style, bool highPriority, bool showLights,
                                                   bool vibrates,
                                                   const std::optional<std::vector<std::int64_t>>& vibrationPattern,
                                                   PrivacyMode privacy, bool showsBadge)
    : Id(std::move(id)), Name(std::move(name)), Description(std::move(description)), ShowsBadge(showsBadge),
      ShowLights(showLights), Vibrates(vibrates), HighPriority(highPriority), Style(style), Privacy(privacy) {
    // An absent pattern stays absent, while an empty one becomes a list that is present but empty.
    if (vibrationPattern) {
        VibrationPattern.emplace();
        // Narrowed from 64 to 32 bits, so each length must fit into a 32-bit number of
        // milliseconds.
        for (const std::int64_t each : *vibrationPattern) VibrationPattern->push_back(static_cast<std::int32_t>(each));
    }
}

} // namespace Zelk::LocalNotification

namespace Zelk::LocalNotification::Android {

namespace {

// Sets the badge itself so that a fresh notification reads 0 and not -1, which BadgeNumber() takes
// for absent.
Platform::Services::NotificationRecord ZeroFilled() {
    Platform::Services::NotificationRecord record;
    record.number = 0;
    return record;
}

} // namespace

// The id stays absent, which later makes ScheduleTypedNotification take one from the service.
AndroidLocalNotification::AndroidLocalNotification(std::string channel)
    : _record(ZeroFilled()), _deliveredChannel(std::move(channel)) {}

// The id is known from the start here. The type, the original delivery time and the scheduled flag
// are not among the arguments and keep their defaults.
AndroidLocalNotification::AndroidLocalNotification(Platform::Services::NotificationRecord record, std::int32_t id,
                                                   std::string channel)
    : _record(std::move(record)), _id(id), _deliveredChannel(std::move(channel)) {}

std::optional<std::int32_t> AndroidLocalNotification::BadgeNumber() const {
    // -1 is what the setter stores for an absent badge, so the two must agree on it.
    if (_record.number == -1) return std::nullopt;
    return _record.number;
}

void AndroidLocalNotification::DeliveryTime(std::optional<LocalDateTime> value) {
    // Thrown before the record is touched, so the earlier time stays.
    if (!value) throw Platform::Exception("Value cannot be null. (Parameter 'value')");
    _record.fireTime = *value;
}

AndroidNotificationsPlatform::AndroidNotificationsPlatform(const AndroidNotificationsPlatformNeeds& needs,
                                                           const AndroidNotificationsPlatformSettings& settings)
    : Keeps(needs) {
    // The callback captures this, so the object has to stay at its address until Dispose replaces
    // the callback.
    _service.OnReceived([this](const Platform::Services::DeliveredNotification& delivered) { OnReceived(delivered); });
    _listening = true;
    for (const LocalNotificationChannel& channel : settings.Channels) {
        // Only the first channel gets past this test: with "a" and "b" configured the default is
        // "a", and both are registered.
        if (!_defaultChannelId) _defaultChannelId = channel.Id;
        Platform::Services::NotificationChannel registered;
        registered.id = channel.Id;
        registered.name = channel.Name;
        registered.description = channel.Description;
        registered.importance = static_cast<int>(channel.Style);
        registered.canBypassDoNotDisturb = channel.HighPriority;
        registered.canShowBadge = channel.ShowsBadge;
        registered.enableLights = channel.ShowLights;
        registered.enableVibration = channel.Vibrates;
        // Widened again to the 64-bit lengths the service takes; without a pattern the registered
        // channel keeps its own default.
        if (channel.VibrationPattern)
            registered.vibrationPattern =
                std::vector<std::int64_t>(channel.VibrationPattern->begin(), channel.VibrationPattern->end());
        registered.lockScreenVisibility = static_cast<int>(channel.Privacy);
        _service.RegisterChannel(registered);
    }
}

// Covers an owner that never called Dispose, since the service would otherwise keep a callback
// into a destroyed object.
AndroidNotificationsPlatform::~AndroidNotificationsPlatform() { Dispose(); }

void AndroidNotificationsPlatform::Dispose() {
    if (!_listening) return;
    _listening = false;
    _service.OnReceived({});
}

std::shared_ptr<AndroidLocalNotification> AndroidNotificationsPlatform::CreateTypedNotification() {
    // With no channel configured the notification gets an empty channel id, which the caller can
    // replace through Group().
    return std::make_shared<AndroidLocalNotification>(_defaultChannelId.value_or(std::string()));
}

void AndroidNotificationsPlatform::ScheduleNotification(const std::shared_ptr<ILocalNotification>& notification) {
    if (!notification) throw Platform::Exception("Value cannot be null. (Parameter 'notification')");
    // The cast shares ownership and gives null for another implementation, such as
    // LocalNotificationDummy, which is then refused.
    auto android = std::dynamic_pointer_cast<AndroidLocalNotification>(notification);
    if (!android)
        throw Platform::Exception("Notification provided to ScheduleNotification isn't an AndroidGameNotification.");
    ScheduleTypedNotification(android);
}

void AndroidNotificationsPlatform::ScheduleTypedNotification(
    const std::shared_ptr<AndroidLocalNotification>& notification) {
    if (!notification) throw Platform::Exception("Value cannot be null. (Parameter 'notification')");
    // A set id is sent as it is. Without one, the id the service returns is stored in the
    // notification, so that the caller can cancel or dismiss by it.
    if (const auto id = notification->Id())
        _service.Send(notification->InternalNotification(), notification->DeliveredChannel(), *id);
    else
        notification->Id(_service.Send(notification->InternalNotification(), notification->DeliveredChannel()));
    // Reached only when the send didn't throw, so a failed one leaves Scheduled() as it was.
    notification->OnScheduled();
}

void AndroidNotificationsPlatform::OnReceived(const Platform::Services::DeliveredNotification& delivered) {
    // With no subscriber the delivery is dropped, not kept for one that comes later.
    if (_received.Empty()) return;
    // Subscribers get a new object and not the one that was sent, so they have to match by id and
    // not by pointer.
    _received.Fire(std::make_shared<AndroidLocalNotification>(delivered.record, delivered.id, delivered.channel));
}

} // namespace Zelk::LocalNotification::Android
