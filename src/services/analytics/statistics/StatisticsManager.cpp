/*
 * Counts named values in two layers, the running session and the saved global totals, and times
 * named stopwatches whose elapsed seconds become counter values. Increments go into the session
 * layer alone, and listeners are then told the sum of both layers, the same figure GetEntry gives.
 * Group reads and group stops pick names by a prefix compared without case. Load fills both
 * layers, and SessionComplete saves before it empties the session.
 */
#include "services/analytics/statistics/StatisticsManager.h"

#include <vector>

namespace Zelk::Statistics {

namespace {

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Scans the whole layer, and an empty key matches every name.
EntryGroup Group(const EntryStorage& storage, const std::string& key) {
    EntryGroup group;
    for (const auto& [name, entry] : storage) {
        if (StartsWithIgnoringCase(name, key)) group.Set(name, entry);
    }
    return group;
}

} // namespace

bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix) {
    // Keeps name[i] in range below. "Ad" against the prefix "ads" fails here, while "AdsShown"
    // passes all three letters.
    if (prefix.size() > name.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (FoldAscii(name[i]) != FoldAscii(prefix[i])) return false;
    }
    return true;
}

void StatisticsManager::IncrementValue(const std::string& parameter, double value) {
    // The combined entry as GetEntry reads it, from the session entry just stored.
    const StatisticsEntry& session = _database.SessionEntries().Add(parameter, StatisticsEntry::Of(value));
    const StatisticsEntry* global = _database.GlobalEntries().Find(parameter);
    _eventHandlers.Notify(parameter, global ? *global + session : session);
}

void StatisticsManager::StartStopwatch(const std::string& parameter) { _database.Stopwatches().Set(parameter, Now()); }

double StatisticsManager::StopStopwatch(const std::string& parameter, const std::string& asParameter) {
    StopwatchTable& stopwatches = _database.Stopwatches();
    const float* start = stopwatches.Find(parameter);
    // A stopwatch that isn't running gives 0 and touches no counter, so no listener is told.
    if (!start) return 0.0;
    const double elapsed = static_cast<double>(Now() - *start);
    // asParameter renames only the counter; the stopwatch is still erased under its own name.
    IncrementValue(asParameter.empty() ? parameter : asParameter, elapsed);
    stopwatches.Erase(parameter);
    return elapsed;
}

ElapsedGroup StatisticsManager::StopStopwatchGroup(const std::string& group) {
    // One reading serves the whole group, so its stopwatches are all measured to the same instant.
    const float now = Now();
    ElapsedGroup result;
    for (const auto& [name, start] : _database.Stopwatches().Entries()) {
        if (StartsWithIgnoringCase(name, group)) result.Set(name, static_cast<double>(now - start));
    }
    // Taken apart from the table first: listeners told of the counters may start stopwatches.
    for (const auto& [name, elapsed] : result.Entries()) IncrementValue(name, elapsed);
    for (const auto& entry : result.Entries()) _database.Stopwatches().Erase(entry.first);
    return result;
}

StatisticsEntry StatisticsManager::GetEntry(const std::string& key) const {
    const StatisticsEntry* session = _database.SessionEntries().Find(key);
    const StatisticsEntry* global = _database.GlobalEntries().Find(key);
    if (session && global) return *global + *session;
    // With no session entry the global one is given, all zero when that is missing too.
    if (session) return *session;
    return _database.GlobalEntries().Get(key);
}

EntryGroup StatisticsManager::GetSessionEntryGroup(const std::string& key) const {
    return Group(_database.SessionEntries(), key);
}

EntryGroup StatisticsManager::GetGlobalEntryGroup(const std::string& key) const {
    return Group(_database.GlobalEntries(), key);
}

StatisticsEntry StatisticsManager::GetSessionEntry(const std::string& key) const {
    const StatisticsEntry* session = _database.SessionEntries().Find(key);
    return session ? *session : StatisticsEntry::Of(0.0);
}

StatisticsEntry StatisticsManager::GetGlobalEntry(const std::string& key) const {
    return _database.GlobalEntries().Get(key);
}

bool StatisticsManager::HasEntry(const std::string& key) const {
    return _database.GlobalEntries().Has(key) || _database.SessionEntries().Has(key);
}

void StatisticsManager::SessionComplete() {
    // Saving comes first, as clearing would leave it no session counters to work from.
    _database.Save();
    _database.ClearSession();
}

void StatisticsManager::SessionClear() { _database.ClearSession(); }

void StatisticsManager::Load() {
    // Each layer is emptied before its record is read, so unsaved counters are lost. A damaged
    // global record throws before the session layer is touched.
    _database.GlobalEntries().Load();
    _database.SessionEntries().Load();
}

} // namespace Zelk::Statistics
