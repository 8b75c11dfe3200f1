#include "economy/offers/refilling/RefillingItemSystem.h"

#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <string>

namespace RefillingItems {

namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t Clamped32(std::int64_t value) { return static_cast<std::int32_t>(std::clamp(value, Int32Min, Int32Max)); }

// later - earlier, held at the ends of the range: stored times come from outside.
std::int64_t Elapsed(std::int64_t later, std::int64_t earlier) {
    std::int64_t difference = 0;
    if (!__builtin_sub_overflow(later, earlier, &difference)) return difference;
    return later < earlier ? std::numeric_limits<std::int64_t>::min() : std::numeric_limits<std::int64_t>::max();
}

// The count after `steps` whole periods: never below the count before (a clock that went back
// takes nothing away), never above the maximum (a count beyond it is cut down to it).
std::int32_t Refilled(std::int32_t count, const RefillingItem& item, std::int64_t steps) {
    if (steps < 0) return count;
    std::int64_t added = 0;
    std::int64_t grown = 0;
    if (__builtin_mul_overflow(std::int64_t{item.PerPeriod}, steps, &added) ||
        __builtin_add_overflow(std::int64_t{count}, added, &grown) || grown > item.Maximum) {
        return item.Maximum;
    }
    return static_cast<std::int32_t>(grown);
}

float Progress(std::int64_t elapsed, std::int32_t period) {
    return static_cast<float>(static_cast<double>(elapsed) / static_cast<double>(period));
}

} // namespace

RefillingItemSystem::RefillingItemSystem(const RefillingItemSystemNeeds& needs, ::Shared::SharedContextProvider& shared)
    : Keeps(needs), _shared(shared.Context()) {
    for (const RefillingItem& item : _database.Items) {
        if (item.Period < 1 || item.PerPeriod < 1) {
            throw Platform::Exception("[RefillingItemSystem] The refilling item '" + item.Item.Value() +
                                      "' needs a period and an amount per period of at least 1");
        }
    }
    _requests.reserve(_database.Items.size());
}

void RefillingItemSystem::Initialize() {
    const std::int64_t now = _clock.Timestamp();
    if (_dataService.Has(RefillingItemTimestampSave::Key)) {
        _save = _dataService.GetBinaryObject(RefillingItemTimestampSave::Key, RefillingItemTimestampSave{});
        Load(now);
        return;
    }
    _save = RefillingItemTimestampSave{};
    _save.Timestamp = now;
    InitializeAllItems(now);
}

void RefillingItemSystem::InitializeAllItems(std::int64_t now) {
    Records records;
    for (const RefillingItem& item : _database.Items) CreateNewValue(records, item, now);
    _shared.SetRefilling(now, records);
    Save();
}

void RefillingItemSystem::CreateNewValue(Records& records, const RefillingItem& item, std::int64_t time) {
    // The entry keeps the count read before; the next fill brings it up to date.
    records.Set(item.Item, Entry{.Timestamp = time,
                                 .Remain = item.Period,
                                 .Progress = 0.0f,
                                 .Quantity = _inventory.Count(item.Item),
                                 .Maximum = item.Maximum});
    if (item.InitializeAtMaximum) _inventory.Set(item.Item, item.Maximum);
}

void RefillingItemSystem::Load(std::int64_t now) {
    Records records;
    for (const RefillingItem& item : _database.Items) {
        const std::int64_t* start = _save.Entries.Find(item.Item.Value());
        if (start == nullptr) {
            // An item added to the table since the last run starts as in a new game.
            CreateNewValue(records, item, now);
            continue;
        }
        const std::int64_t elapsed = Elapsed(now, *start);
        records.Set(item.Item, Entry{.Timestamp = *start,
                                     .Remain = Clamped32(Elapsed(item.Period, elapsed)),
                                     .Progress = Progress(elapsed, item.Period),
                                     .Quantity = _inventory.Count(item.Item),
                                     .Maximum = item.Maximum});
    }
    _shared.SetRefilling(_save.Timestamp, records);
    Fill(now);
}

void RefillingItemSystem::Execute() {
    for (const NotificationRequest& request : _requests) ScheduleNotifications(*request.Item, request.Count);
    _requests.clear();
    // Without timers (a start that failed) there is nothing to fill.
    if (!_shared.hasRefilling()) return;
    const std::int64_t now = _clock.Timestamp();
    if (now != _shared.refilling().Timestamp) Fill(now);
}

void RefillingItemSystem::Fill(std::int64_t now) {
    _records = _shared.refilling().Records;
    bool changed = false;
    for (const RefillingItem& item : _database.Items) {
        Entry* entry = _records.Find(item.Item);
        if (entry == nullptr) continue;
        const std::int32_t count = _inventory.Count(item.Item);
        const std::int64_t elapsed = Elapsed(now, entry->Timestamp);
        // Truncated toward zero: a clock that went back gives no step.
        const std::int32_t refilled = Refilled(count, item, elapsed / item.Period);
        if (refilled == count) {
            // The period start stays while the item waits at its maximum, so a unit spent after a
            // full period comes back at the next fill.
            *entry = Entry{.Timestamp = entry->Timestamp,
                           .Remain = Clamped32(Elapsed(item.Period, elapsed)),
                           .Progress = count == item.Maximum ? 1.0f : Progress(elapsed, item.Period),
                           .Quantity = count,
                           .Maximum = item.Maximum};
            continue;
        }
        // The period restarts now; the rest of the elapsed time is dropped.
        *entry = Entry{.Timestamp = now,
                       .Remain = item.Period,
                       .Progress = refilled == item.Maximum ? 1.0f : 0.0f,
                       .Quantity = refilled,
                       .Maximum = item.Maximum};
        if (static_cast<double>(item.Maximum) * 0.5 > static_cast<double>(count)) {
            _requests.push_back({&item, count});
        } else {
            for (const RefillingItemNotification& notification : item.Notifications)
                _notifications.RemoveAll(notification.Type);
        }
        _inventory.Set(item.Item, refilled);
        changed = true;
    }
    _shared.ReplaceRefilling(now, _records);
    if (changed) Save();
}

void RefillingItemSystem::ScheduleNotifications(const RefillingItem& item, std::int32_t count) {
    if (item.Notifications.empty()) return;
    // Whole seconds until the item is full again; a count below 0 is due at once.
    const std::int64_t seconds = std::int64_t{count} * item.Period / item.PerPeriod;
    const std::int32_t delay = static_cast<std::int32_t>(std::clamp<std::int64_t>(seconds, 0, Int32Max));
    for (const RefillingItemNotification& notification : item.Notifications) {
        const std::int32_t* scheduled = _scheduled.Find(notification.Type);
        if (scheduled != nullptr && std::abs(std::int64_t{*scheduled} - delay) < NotificationPause) continue;
        _notifications.RemoveAll(notification.Type);
        _notifications.Send(notification.Title, notification.Body, delay, notification.Type, notification.IntentData);
        _scheduled.Set(notification.Type, delay);
    }
}

void RefillingItemSystem::Save() {
    const RefillingComponent& component = _shared.refilling();
    _save.Timestamp = component.Timestamp;
    _save.Entries.Clear();
    for (const auto& [id, entry] : component.Records.Entries()) _save.Entries.Set(id.Value(), entry.Timestamp);
    _dataService.SetBinaryObject(RefillingItemTimestampSave::Key, _save);
    // The store logs why it could not write; the timers are in it and go with the next write.
    const Platform::Result<> saved = _dataService.Save();
    if (!saved) D::Warning("[RefillingItemSystem] The refill timers were not written yet:", saved.Error());
}

} // namespace RefillingItems
