#pragma once

#include "platform/core/Assert.h"
#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/services/LocalTime.h"
#include "services/notifications/local/LocalNotificationsPlatform.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Zelk::LocalNotification {

enum class EOperatingMode : std::int32_t {
    NoQueue = 0,
    // Hold future notifications and hand them to the platform only when the game goes to the background.
    Queue = 1,
    // Cancel everything scheduled on the platform when the game comes back.
    ClearOnForegrounding = 2,
    // After such a clearing, schedule again the saved notifications marked Reschedule.
    RescheduleAfterClearing = 4,
    QueueAndClear = 3,
    QueueClearAndReschedule = 7,
};

constexpr bool HasFlag(EOperatingMode mode, EOperatingMode flag) {
    return (static_cast<std::int32_t>(mode) & static_cast<std::int32_t>(flag)) == static_cast<std::int32_t>(flag);
}

// The manager's list, counting its changes so a walk over it can tell it changed under it.
class PendingNotificationList {
public:
    using Items = std::vector<PendingNotificationHandle>;

    std::size_t Size() const { return _items.size(); }
    bool Empty() const { return _items.empty(); }
    const PendingNotificationHandle& operator[](std::size_t index) const {
        VARNHOLT_ASSERT(index < _items.size(), "an index below Size()");
        return _items[index];
    }
    Items::const_iterator begin() const { return _items.begin(); }
    Items::const_iterator end() const { return _items.end(); }
    const Items& All() const { return _items; }
    std::uint64_t Version() const { return _version; }

    void Add(PendingNotificationHandle entry);
    // By identity; false when the entry is not listed.
    bool Remove(const PendingNotification* entry);
    void RemoveAt(std::size_t index);
    template <typename TPredicate>
    std::size_t RemoveIf(TPredicate predicate) {
        const std::size_t removed = std::erase_if(_items, predicate);
        if (removed > 0) ++_version;
        return removed;
    }
    void Clear();
    template <typename TCompare>
    void StableSort(TCompare compare) {
        std::stable_sort(_items.begin(), _items.end(), compare);
        ++_version;
    }

private:
    Items _items;
    std::uint64_t _version = 0;
};

// The notification manager the senders hand their notifications to.
class ILocalNotificationsManager {
public:
    using Callback = Platform::Event<const PendingNotificationHandle&>;

    virtual ~ILocalNotificationsManager() = default;
    virtual Callback::Token AddLocalNotificationDelivered(Callback::Handler handler) = 0;
    virtual void RemoveLocalNotificationDelivered(Callback::Token token) = 0;
    virtual Callback::Token AddLocalNotificationExpired(Callback::Handler handler) = 0;
    virtual void RemoveLocalNotificationExpired(Callback::Token token) = 0;
    virtual PendingNotificationList& PendingNotifications() = 0;
    virtual std::shared_ptr<ILocalNotification> CreateNotification() = 0;
    virtual PendingNotificationHandle ScheduleNotification(const std::shared_ptr<ILocalNotification>& notification) = 0;
    virtual void CancelNotification(std::int32_t notificationId) = 0;
    virtual void CancelAllNotifications() = 0;
    virtual void DismissNotification(std::int32_t notificationId) = 0;
    virtual void DismissAllNotifications() = 0;
    // Empty strings stand for absent ones.
    virtual PendingNotificationHandle SendNotification(const std::string& title, const std::string& body,
                                                       LocalDateTime deliveryTime,
                                                       std::optional<std::int32_t> badgeNumber, bool reschedule,
                                                       const std::string& channelId, const std::string& smallIcon,
                                                       const std::string& largeIcon, const std::string& intentData) = 0;
};

// Orders by delivery time, earliest first; one without a time goes after every one with it.
struct PendingNotificationsByDeliveryTimeComparer {
    bool operator()(const PendingNotificationHandle& left, const PendingNotificationHandle& right) const;
};

// What LocalNotificationsController keeps.
struct LocalNotificationsControllerNeeds {
    ILocalNotificationsPlatform& _platform;
    // Absent where nothing survives a restart.
    std::vector<IPendingNotificationsSerializer*> _serializers;
    Platform::Di::SignalBus& _bus;
    const Platform::Services::ILocalClock& _clock;
};

// Keeps the notifications the game asked for, hands them to the platform (at once, or when the game
// goes to the background), numbers badges, carries them over pauses and restarts through the
// pending-notifications file and tells of the ones delivered while open or expired.
class LocalNotificationsController final : public ILocalNotificationsManager,
                                           public Platform::Di::IInitializable,
                                           public Platform::Di::ITickable,
                                           public Platform::Di::IDisposable,
                                           private Platform::Di::Keeps<LocalNotificationsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocalNotificationsManager, Platform::Di::IInitializable,
                                               Platform::Di::ITickable, Platform::Di::IDisposable>;

    struct Settings {
        EOperatingMode Mode = EOperatingMode::QueueClearAndReschedule;
        bool AutoBadging = true;
    };

    // Closer than this, a notification is not worth scheduling.
    static constexpr double MinimumNotificationTime = 2.0;

    LocalNotificationsController(const LocalNotificationsControllerNeeds& needs, const Settings& settings);

    Callback::Token AddLocalNotificationDelivered(Callback::Handler handler) override {
        return _delivered.Subscribe(std::move(handler));
    }
    // False when the token went already: nothing left to undo.
    void RemoveLocalNotificationDelivered(Callback::Token token) override { (void)_delivered.Unsubscribe(token); }
    Callback::Token AddLocalNotificationExpired(Callback::Handler handler) override {
        return _expired.Subscribe(std::move(handler));
    }
    // False when the token went already: nothing left to undo.
    void RemoveLocalNotificationExpired(Callback::Token token) override { (void)_expired.Unsubscribe(token); }
    PendingNotificationList& PendingNotifications() override { return _pendingNotifications; }
    std::shared_ptr<ILocalNotification> CreateNotification() override { return _platform.CreateNotification(); }
    PendingNotificationHandle ScheduleNotification(const std::shared_ptr<ILocalNotification>& notification) override;
    void CancelNotification(std::int32_t notificationId) override;
    void CancelAllNotifications() override;
    void DismissNotification(std::int32_t notificationId) override;
    void DismissAllNotifications() override;
    PendingNotificationHandle SendNotification(const std::string& title, const std::string& body,
                                               LocalDateTime deliveryTime, std::optional<std::int32_t> badgeNumber,
                                               bool reschedule, const std::string& channelId,
                                               const std::string& smallIcon, const std::string& largeIcon,
                                               const std::string& intentData) override;

    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    // The focus signal's work: gaining focus runs the foreground pass, losing it the background one.
    void OnApplicationFocus(bool hasFocus);

    // An id from the local time now: the absolute value of the hash of its "yyMMddHHmmssffffff"
    // text (the 32-bit minimum stays as it is).
    static std::int32_t IdFromTime(LocalDateTime now);

private:
    void OnForegrounding();
    void OnBackgrounding();
    void QueuePass();
    void OnNotificationReceived(const std::shared_ptr<ILocalNotification>& delivered);
    std::int32_t FreeId(std::int32_t id) const;
    IPendingNotificationsSerializer* Serializer() const {
        return _serializers.empty() ? nullptr : _serializers.front();
    }

    bool _inForeground = true;
    Callback _delivered;
    Callback _expired;
    PendingNotificationList _pendingNotifications;
    bool _autoBadging;
    EOperatingMode _mode;
    std::optional<ILocalNotificationsPlatform::Received::Token> _receivedToken;
    std::optional<Platform::Di::SignalToken> _focusToken;
};

} // namespace Zelk::LocalNotification
