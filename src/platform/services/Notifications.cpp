/*
 * Holds notifications in a scheduled list and a shown list. Sending needs a channel registered
 * beforehand and fills the first; Step compares it with the local clock and passes due records to
 * the received callback or the shown list. Cancelling touches what is scheduled, dismissing what
 * is shown, so neither undoes the other.
 */
#include "platform/services/Notifications.h"

#include "platform/core/Exception.h"

#include <algorithm>

namespace Platform::Services {

void HeadlessNotifications::RegisterChannel(const NotificationChannel& channel) {
    const auto known = std::find_if(_channels.begin(), _channels.end(),
                                    [&](const NotificationChannel& other) { return other.id == channel.id; });
    if (known != _channels.end())
        *known = channel;
    else
        _channels.push_back(channel);
}

int HeadlessNotifications::Send(const NotificationRecord& record, const std::string& channel) {
    const int id = _nextId++;
    Send(record, channel, id);
    return id;
}

void HeadlessNotifications::Send(const NotificationRecord& record, const std::string& channel, int id) {
    if (std::none_of(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.id == channel; }))
        throw Exception("[Notifications] No channel \"" + channel + "\" is registered");
    Cancel(id);
    _scheduled.push_back({record, id, channel});
    // Keeps generated ids above any the caller chose: after id 10, the next is at least 11.
    _nextId = std::max(_nextId, id + 1);
}

void HeadlessNotifications::Cancel(int id) {
    std::erase_if(_scheduled, [&](const DeliveredNotification& n) { return n.id == id; });
}

void HeadlessNotifications::CancelAll() { _scheduled.clear(); }

void HeadlessNotifications::Dismiss(int id) {
    std::erase_if(_shown, [&](const DeliveredNotification& n) { return n.id == id; });
}

void HeadlessNotifications::DismissAll() { _shown.clear(); }

void HeadlessNotifications::Step() {
    const LocalDateTime now = _clock.Now();
    std::vector<DeliveredNotification> due;
    for (auto it = _scheduled.begin(); it != _scheduled.end();) {
        if (it->record.fireTime > now) {
            ++it;
            continue;
        }
        // Copied before the time moves on, so the delivery carries the fire time that came due.
        due.push_back(*it);
        const auto& interval = it->record.repeatIntervalSeconds;
        // A zero or negative interval would never get past now, so such a record fires once. With
        // 60 seconds, due 10:00:00 and now 10:02:30, one delivery is made and the next is
        // 10:03:00.
        if (interval && *interval > 0.0) {
            // The next one after now, however many intervals the clock jumped over.
            while (it->record.fireTime <= now) it->record.fireTime = it->record.fireTime.AddSeconds(*interval);
            ++it;
        } else {
            it = _scheduled.erase(it);
        }
    }
    // Delivered after the scan, so a callback may send or cancel without invalidating its
    // iterator.
    for (const DeliveredNotification& notification : due) {
        if (_inBackground || !_received) {
            // A repeat replaces its earlier showing.
            Dismiss(notification.id);
            _shown.push_back(notification);
        } else {
            _received(notification);
        }
    }
}

} // namespace Platform::Services
