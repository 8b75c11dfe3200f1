#pragma once

#include "platform/core/Event.h"
#include "services/notifications/LocalNotification.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Zelk::LocalNotification {

// What the phone does with notifications: create, schedule, cancel and dismiss them, and tell of
// the ones delivered while the game runs.
class ILocalNotificationsPlatform {
public:
    using Received = Platform::Event<const std::shared_ptr<ILocalNotification>&>;

    virtual ~ILocalNotificationsPlatform() = default;
    virtual Received::Token AddNotificationReceived(Received::Handler handler) = 0;
    virtual void RemoveNotificationReceived(Received::Token token) = 0;
    virtual std::shared_ptr<ILocalNotification> CreateNotification() = 0;
    virtual void ScheduleNotification(const std::shared_ptr<ILocalNotification>& notification) = 0;
    virtual void CancelNotification(std::int32_t id) = 0;
    virtual void DismissNotification(std::int32_t id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
};

// The same over the platform's own notification class.
template <typename T>
class ILocalNotificationsPlatformOf : public ILocalNotificationsPlatform {
public:
    virtual std::shared_ptr<T> CreateTypedNotification() = 0;
    virtual void ScheduleTypedNotification(const std::shared_ptr<T>& notification) = 0;
};

// Where no phone notifications exist: creates dummies, does nothing else and never tells of one.
class LocalNotificationsPlatformDummy final : public ILocalNotificationsPlatform {
public:
    Received::Token AddNotificationReceived(Received::Handler handler) override {
        return _received.Subscribe(std::move(handler));
    }
    // False when the token went already: nothing left to undo.
    void RemoveNotificationReceived(Received::Token token) override { (void)_received.Unsubscribe(token); }
    std::shared_ptr<ILocalNotification> CreateNotification() override {
        return std::make_shared<LocalNotificationDummy>();
    }
    void ScheduleNotification(const std::shared_ptr<ILocalNotification>&) override {}
    void CancelNotification(std::int32_t) override {}
    void DismissNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    void OnForeground() override {}
    void OnBackground() override {}

private:
    Received _received;
};

// Keeps the notifications the manager wants across restarts.
class IPendingNotificationsSerializer {
public:
    virtual ~IPendingNotificationsSerializer() = default;
    virtual void Serialize(const std::vector<PendingNotificationHandle>& notifications) = 0;
    // None when there is no file.
    virtual std::optional<std::vector<std::shared_ptr<ILocalNotification>>>
    Deserialize(ILocalNotificationsPlatform& platform) = 0;
    // After a read failed on damaged bytes: sets them aside beside the file, so no write loses them
    // unseen, and leaves a whole empty file in their place.
    virtual void KeepDamaged() {}
};

} // namespace Zelk::LocalNotification
