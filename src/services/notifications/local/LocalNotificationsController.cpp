/*
 * Keeps a list of pending notifications and moves it between the game, the platform and a saved
 * file as the application gains and loses focus. New entries either go straight to the platform or
 * wait in the list until focus is lost, when a queue pass hands them over and the ones worth
 * keeping are serialized. On return the list is emptied and rebuilt from that file. While the game
 * is open, a per-frame walk takes out overdue entries and a platform callback takes out delivered
 * ones, each firing its own event. The operating mode flags decide which of these steps run.
 */
#include "services/notifications/local/LocalNotificationsController.h"

#include "platform/anim/Animator.h"
#include "services/logging/D.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"
#include "startup/project/ApplicationSignals.h"

#include <algorithm>
#include <limits>

namespace Zelk::LocalNotification {

using Platform::Services::LocalDateTime;

// May reallocate the vector, so a walk that can trigger an add must go by index, as Tick does, and
// not by iterator.
void PendingNotificationList::Add(PendingNotificationHandle entry) {
    _items.push_back(std::move(entry));
    ++_version;
}

// Compares addresses, so an equal notification under another handle is not a match. The version
// moves only when something was really erased.
bool PendingNotificationList::Remove(const PendingNotification* entry) {
    const auto found = std::find_if(_items.begin(), _items.end(),
                                    [&](const PendingNotificationHandle& e) { return e.get() == entry; });
    if (found == _items.end()) return false;
    _items.erase(found);
    ++_version;
    return true;
}

// The index must be below Size(), as nothing is checked here. Later entries shift down by one,
// which is why callers walk from the end.
void PendingNotificationList::RemoveAt(std::size_t index) {
    _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index));
    ++_version;
}

void PendingNotificationList::Clear() {
    _items.clear();
    ++_version;
}

// Testing the left side first makes two untimed entries compare false both ways, so they count as
// equal and the sort gets the strict ordering it requires.
bool PendingNotificationsByDeliveryTimeComparer::operator()(const PendingNotificationHandle& left,
                                                            const PendingNotificationHandle& right) const {
    const auto l = left->Notification().DeliveryTime();
    const auto r = right->Notification().DeliveryTime();
    if (!l) return false; // an untimed one sorts after anything
    if (!r) return true;
    return *l < *r;
}

namespace {

// An absent time is never soon. With now at 12:00:00 and 2 seconds, 12:00:01 gives true and
// 12:00:02 gives false.
bool SoonerThan(const std::optional<LocalDateTime>& time, LocalDateTime now, double seconds) {
    return time && *time < now.AddSeconds(seconds);
}

} // namespace

LocalNotificationsController::LocalNotificationsController(const LocalNotificationsControllerNeeds& needs,
                                                           const Settings& settings)
    : Keeps(needs), _autoBadging(settings.AutoBadging), _mode(settings.Mode) {}

// Looks only at the time, so two calls within one tick give the same number; ScheduleNotification
// passes the result through FreeId for that reason. A hash of -5 becomes 5.
std::int32_t LocalNotificationsController::IdFromTime(LocalDateTime now) {
    const std::int32_t hash = Platform::Anim::Animator::StringToHash(now.Format("yyMMddHHmmssffffff"));
    // The minimum has no positive counterpart: it stays negative, as taking its absolute value would overflow.
    if (hash == std::numeric_limits<std::int32_t>::min()) return hash;
    return hash < 0 ? -hash : hash;
}

// Counts up from the given id until no listed entry has it: with 7 and 8 taken, 7 gives 9. It
// knows only the ids in the list, not those the platform may hold besides.
std::int32_t LocalNotificationsController::FreeId(std::int32_t id) const {
    // Two sends in one clock tick would share an id, and the second would replace the first on the platform.
    const auto taken = [&](std::int32_t candidate) {
        return std::any_of(_pendingNotifications.begin(), _pendingNotifications.end(),
                           [&](const PendingNotificationHandle& e) { return e->Notification().Id() == candidate; });
    };
    while (taken(id)) id = static_cast<std::int32_t>(static_cast<std::uint32_t>(id) + 1u); // wraps, never overflows
    return id;
}

// The token checks keep a second call from subscribing twice, though the foreground pass runs
// again. Both handlers capture this, so Dispose has to run before the object goes away.
void LocalNotificationsController::Initialize() {
    if (!_receivedToken)
        _receivedToken = _platform.AddNotificationReceived(
            [this](const std::shared_ptr<ILocalNotification>& delivered) { OnNotificationReceived(delivered); });
    OnForegrounding();
    if (!_focusToken) {
        if (!_bus.IsDeclared<Ecs::Installers::OnApplicationFocusSignal>())
            _bus.DeclareSignal<Ecs::Installers::OnApplicationFocusSignal>().OptionalSubscriber();
        _focusToken = _bus.Subscribe<Ecs::Installers::OnApplicationFocusSignal>(
            [this](const Ecs::Installers::OnApplicationFocusSignal& signal) { OnApplicationFocus(signal.OnFocus); });
    }
}

// The flag changes before either pass, so a delivery reported while the background work runs is
// already ignored by OnNotificationReceived.
void LocalNotificationsController::OnApplicationFocus(bool hasFocus) {
    _inForeground = hasFocus;
    if (hasFocus) {
        OnForegrounding();
    } else {
        _platform.OnBackground();
        OnBackgrounding();
    }
}

void LocalNotificationsController::OnForegrounding() {
    // The list is rebuilt from what was saved, so entries left in it would appear twice. Whatever
    // the background pass did not save is forgotten here.
    _pendingNotifications.Clear();
    _platform.OnForeground();

    std::optional<std::vector<std::shared_ptr<ILocalNotification>>> read;
    if (IPendingNotificationsSerializer* serializer = Serializer()) {
        try {
            read = serializer->Deserialize(_platform);
        } catch (const Platform::DataException& damaged) {
            // A damaged file must not stop every start: keep its bytes, forget what it held and clear
            // the platform as for an outdated file, whose notifications can't be trusted either.
            D::Error("[LocalNotificationsController]", damaged.Message());
            serializer->KeepDamaged();
            _platform.CancelAllScheduledNotifications();
            _platform.DismissAllDisplayedNotifications();
            read = std::vector<std::shared_ptr<ILocalNotification>>{};
        }
    }

    const LocalDateTime now = _clock.Now();
    const auto future = [&](const ILocalNotification& n) { return n.DeliveryTime() && *n.DeliveryTime() > now; };
    if (HasFlag(_mode, EOperatingMode::ClearOnForegrounding)) {
        // Has to come before the loop below, which may hand notifications to the platform again;
        // it also runs when nothing was read.
        _platform.CancelAllScheduledNotifications();
        if (!read || !HasFlag(_mode, EOperatingMode::RescheduleAfterClearing)) return;
        for (const auto& notification : *read) {
            if (!future(*notification)) continue;
            // Scheduling makes a new entry, so the mark is set again. Without it the next
            // background pass would leave the notification out of the file and it would survive
            // only one return.
            if (PendingNotificationHandle entry = ScheduleNotification(notification)) entry->Reschedule(true);
        }
    } else if (read) {
        for (const auto& notification : *read)
            if (future(*notification)) _pendingNotifications.Add(std::make_shared<PendingNotification>(notification));
    }
}

void LocalNotificationsController::OnBackgrounding() {
    // Runs first because the filter below keeps only scheduled entries, and this pass hands over
    // the waiting ones.
    QueuePass();
    const bool clears = HasFlag(_mode, EOperatingMode::ClearOnForegrounding);
    const bool reschedules = HasFlag(_mode, EOperatingMode::RescheduleAfterClearing);
    std::vector<PendingNotificationHandle> kept;
    for (const auto& entry : _pendingNotifications) {
        const ILocalNotification& n = entry->Notification();
        // When returning clears the platform, only entries to be scheduled again are worth saving:
        // mode 7 keeps the marked, timed ones and mode 3 keeps none. Mode 1 clears nothing, so
        // every scheduled entry is kept.
        if (clears ? (reschedules && entry->Reschedule() && n.Scheduled() && n.DeliveryTime()) : n.Scheduled())
            kept.push_back(entry);
    }
    if (IPendingNotificationsSerializer* serializer = Serializer()) serializer->Serialize(kept);
}

// Drops queued entries that are too close, numbers badges, then hands the rest to the platform.
// Entries already scheduled are passed over throughout.
void LocalNotificationsController::QueuePass() {
    if (!HasFlag(_mode, EOperatingMode::Queue)) return;
    const LocalDateTime now = _clock.Now();
    for (std::size_t i = _pendingNotifications.Size(); i-- > 0;) {
        const ILocalNotification& n = _pendingNotifications[i]->Notification();
        if (n.Scheduled()) continue;
        // Either time being too near, or already past, is enough to drop the entry.
        if (SoonerThan(n.DeliveryTime(), now, MinimumNotificationTime) ||
            SoonerThan(n.OriginalDeliveryTime(), now, MinimumNotificationTime))
            _pendingNotifications.RemoveAt(i);
    }

    // A single badge number set by a sender turns automatic numbering off for the whole list.
    const bool noBadges = std::none_of(_pendingNotifications.begin(), _pendingNotifications.end(),
                                       [](const auto& e) { return e->Notification().BadgeNumber().has_value(); });
    const bool badging = noBadges && _autoBadging;
    if (badging) {
        _pendingNotifications.StableSort(PendingNotificationsByDeliveryTimeComparer{});
        std::int32_t badge = 1;
        for (const auto& entry : _pendingNotifications) {
            ILocalNotification& n = entry->Notification();
            // Queued entries for 10:00 and 12:00 get 1 and 2; an untimed or already scheduled one
            // uses up no number.
            if (n.DeliveryTime() && !n.Scheduled()) n.BadgeNumber(badge++);
        }
    }

    for (std::size_t i = _pendingNotifications.Size(); i-- > 0;) {
        // The list may shrink during a platform call, so the index is checked again, and the
        // copied handle keeps the entry alive.
        if (i >= _pendingNotifications.Size()) continue;
        const PendingNotificationHandle entry = _pendingNotifications[i];
        if (!entry->Notification().Scheduled()) _platform.ScheduleNotification(entry->NotificationHandle());
    }

    // The automatic numbers are taken back once handed over; left in place, they would look like a
    // sender's own on the next pass and stop the numbering.
    if (badging)
        for (const auto& entry : _pendingNotifications)
            if (entry->Notification().DeliveryTime()) entry->Notification().BadgeNumber(std::nullopt);
}

void LocalNotificationsController::Tick() {
    if (!HasFlag(_mode, EOperatingMode::Queue)) return;
    const LocalDateTime now = _clock.Now();
    // A callback may change the list: each entry is taken off by identity before it is told of, and
    // the walk re-reads the list's size at every step.
    std::size_t i = _pendingNotifications.Size();
    while (i > 0) {
        --i;
        if (i >= _pendingNotifications.Size()) {
            i = _pendingNotifications.Size();
            continue;
        }
        const PendingNotificationHandle entry = _pendingNotifications[i];
        const auto time = entry->Notification().DeliveryTime();
        // An entry due exactly now stays for a later tick.
        if (!time || !(*time < now)) continue;
        // Found just above: it is there.
        (void)_pendingNotifications.Remove(entry.get());
        _expired.Fire(entry);
    }
}

PendingNotificationHandle
LocalNotificationsController::ScheduleNotification(const std::shared_ptr<ILocalNotification>& notification) {
    if (!notification) return nullptr;
    // An untimed notification has nothing to wait for, so it skips the queue in every mode.
    if (!HasFlag(_mode, EOperatingMode::Queue) || !notification->DeliveryTime()) {
        _platform.ScheduleNotification(notification);
    } else if (!notification->Id()) {
        notification->Id(FreeId(IdFromTime(_clock.Now())));
    }
    auto entry = std::make_shared<PendingNotification>(notification);
    _pendingNotifications.Add(entry);
    return entry;
}

PendingNotificationHandle LocalNotificationsController::SendNotification(
    const std::string& title, const std::string& body, LocalDateTime deliveryTime,
    std::optional<std::int32_t> badgeNumber, bool reschedule, const std::string& channelId,
    const std::string& smallIcon, const std::string& largeIcon, const std::string& intentData) {
    const std::shared_ptr<ILocalNotification> notification = _platform.CreateNotification();
    if (!notification) return nullptr;
    notification->Title(title);
    notification->Body(body);
    if (!channelId.empty()) notification->Group(channelId);
    notification->DeliveryTime(deliveryTime);
    notification->SmallIcon(smallIcon.empty() ? "icon_0" : smallIcon);
    notification->LargeIcon(largeIcon.empty() ? "icon_1" : largeIcon);
    if (badgeNumber) notification->BadgeNumber(badgeNumber);
    PendingNotificationHandle entry = ScheduleNotification(notification);
    if (!entry) return nullptr;
    // The mark lives on the entry, not on the notification, so it can only be set once scheduling
    // has returned one.
    entry->Reschedule(reschedule);
    // After scheduling: without a queue the platform has the notification already, so its intent
    // data only travels with notifications the queue pass hands over.
    if (!intentData.empty())
        if (auto* android = dynamic_cast<Android::AndroidLocalNotification*>(notification.get()))
            android->InternalNotification().intentData = intentData;
    return entry;
}

void LocalNotificationsController::CancelNotification(std::int32_t notificationId) {
    _platform.CancelNotification(notificationId);
    const auto found = std::find_if(_pendingNotifications.begin(), _pendingNotifications.end(),
                                    [&](const auto& e) { return e->Notification().Id() == notificationId; });
    // Found just before: it is there.
    if (found != _pendingNotifications.end()) (void)_pendingNotifications.Remove(found->get());
}

void LocalNotificationsController::CancelAllNotifications() {
    _platform.CancelAllScheduledNotifications();
    _pendingNotifications.Clear();
}

// Leaves the pending list alone, unlike cancelling.
void LocalNotificationsController::DismissNotification(std::int32_t notificationId) {
    _platform.DismissNotification(notificationId);
}

void LocalNotificationsController::DismissAllNotifications() { _platform.DismissAllDisplayedNotifications(); }

// Listeners get the listed entry, not the delivered object. As both this and Tick remove an entry
// before firing, it is told of as delivered or expired, not both.
void LocalNotificationsController::OnNotificationReceived(const std::shared_ptr<ILocalNotification>& delivered) {
    if (!_inForeground || !delivered) return;
    const auto id = delivered->Id();
    const auto found = std::find_if(_pendingNotifications.begin(), _pendingNotifications.end(),
                                    [&](const auto& e) { return e->Notification().Id() == id; });
    if (found == _pendingNotifications.end()) return;
    const PendingNotificationHandle entry = *found;
    // Found just above: it is there.
    (void)_pendingNotifications.Remove(entry.get());
    _delivered.Fire(entry);
}

// Focus goes first, so no later signal can start a pass on a disposed platform. Resetting the
// tokens lets a second call skip the unsubscribing.
void LocalNotificationsController::Dispose() {
    if (_focusToken) {
        // False when the bus let the token go already: nothing left to undo.
        (void)_bus.Unsubscribe<Ecs::Installers::OnApplicationFocusSignal>(*_focusToken);
        _focusToken.reset();
    }
    if (auto* disposable = dynamic_cast<Platform::Di::IDisposable*>(&_platform)) disposable->Dispose();
    if (_receivedToken) {
        _platform.RemoveNotificationReceived(*_receivedToken);
        _receivedToken.reset();
    }
    _inForeground = false;
}

} // namespace Zelk::LocalNotification
