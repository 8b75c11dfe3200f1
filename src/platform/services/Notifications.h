#pragma once

#include "platform/services/LocalTime.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Platform::Services {

// A channel notifications are posted on, as the phone registers it.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 4; // 0 none, 2 low, 3 default, 4 high
    bool canBypassDoNotDisturb = false;
    bool canShowBadge = true;
    bool enableLights = false;
    bool enableVibration = true;
    std::optional<std::vector<std::int64_t>> vibrationPattern; // milliseconds
    int lockScreenVisibility = 1;                              // -1 secret, 0 private, 1 public
};

// What a notification shows and when.
struct NotificationRecord {
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    LocalDateTime fireTime;
    int number = -1; // the badge; -1 for none
    bool autoCancel = false;
    std::string intentData;
    std::optional<double> repeatIntervalSeconds;
};

struct DeliveredNotification {
    NotificationRecord record;
    int id = 0;
    std::string channel;
};

// The phone's local notifications: channels, scheduling, cancelling and dismissing, and the
// notifications that arrive while the game runs.
class INotificationService {
public:
    using Received = std::function<void(const DeliveredNotification&)>;

    virtual ~INotificationService() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    // The service's id for the notification.
    virtual int Send(const NotificationRecord& record, const std::string& channel) = 0;
    // With an id the caller chose; a scheduled notification of that id is replaced.
    virtual void Send(const NotificationRecord& record, const std::string& channel, int id) = 0;
    virtual void Cancel(int id) = 0;
    virtual void CancelAll() = 0;
    virtual void Dismiss(int id) = 0;
    virtual void DismissAll() = 0;
    // Told of each notification that fires while the game is in the foreground.
    virtual void OnReceived(Received callback) = 0;
    // The notification the player opened the game from, if any.
    virtual std::optional<DeliveredNotification> OpeningIntent() const = 0;
};

// The phone's notification service without a phone: records fire when the local clock passes
// their time (Step, once a frame): shown while the game is in the background, told to the
// received callback while it runs. A repeating record is scheduled again one interval on.
class HeadlessNotifications : public INotificationService {
public:
    explicit HeadlessNotifications(const ILocalClock& clock) : _clock(clock) {}

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const NotificationRecord& record, const std::string& channel) override;
    void Send(const NotificationRecord& record, const std::string& channel, int id) override;
    void Cancel(int id) override;
    void CancelAll() override;
    void Dismiss(int id) override;
    void DismissAll() override;
    void OnReceived(Received callback) override { _received = std::move(callback); }
    std::optional<DeliveredNotification> OpeningIntent() const override { return _opening; }

    void Step();
    void InBackground(bool value) { _inBackground = value; }
    void OpenedFrom(std::optional<DeliveredNotification> notification) { _opening = std::move(notification); }

    const std::vector<NotificationChannel>& Channels() const { return _channels; }
    const std::vector<DeliveredNotification>& Scheduled() const { return _scheduled; }
    const std::vector<DeliveredNotification>& Shown() const { return _shown; }

private:
    const ILocalClock& _clock;
    std::vector<NotificationChannel> _channels;
    std::vector<DeliveredNotification> _scheduled;
    std::vector<DeliveredNotification> _shown;
    Received _received;
    std::optional<DeliveredNotification> _opening;
    bool _inBackground = false;
    int _nextId = 1;
};

} // namespace Platform::Services
