/*
 * Holds counters in a session layer and a global layer and merges them for storing. Save merges
 * into the global layer itself, while NotDestructiveSave merges into a buffer created with the
 * same global key.
 */
#include "services/analytics/statistics/StatisticsDatabase.h"

namespace Zelk::Statistics {

StatisticsDatabase::StatisticsDatabase(const StatisticsDatabaseNeeds& needs)
    : Keeps(needs), _sessionEntries(needs._factory.Create(SessionKey)),
      _globalEntries(needs._factory.Create(GlobalKey)), _bufferEntries(needs._factory.Create(GlobalKey)) {}

// Clear the session before saving again: with global 10 and session 3, one Save gives 13 and a
// second gives 16.
void StatisticsDatabase::Save() {
    for (const auto& [key, entry] : _sessionEntries) _globalEntries.Add(key, entry);
    _globalEntries.Save();
}

void StatisticsDatabase::ClearSession() {
    _sessionEntries.Clear();
    _stopwatches.Clear();
}

void StatisticsDatabase::ClearGlobal() {
    _stopwatches.Clear();
    _sessionEntries.Clear();
    _globalEntries.Clear();
}

void StatisticsDatabase::NotDestructiveSave() {
    // Global goes first, so that the session's Last, the later one, is kept.
    for (const auto& [key, entry] : _globalEntries) _bufferEntries.Add(key, entry);
    for (const auto& [key, entry] : _sessionEntries) _bufferEntries.Add(key, entry);
    // Emptied even when storing fails, so the next save starts from the layers again.
    try {
        _bufferEntries.Save();
    } catch (...) {
        _bufferEntries.Clear();
        throw;
    }
    _bufferEntries.Clear();
}

void StatisticsDatabase::Load() {
    _globalEntries.Load();
    _sessionEntries.Load();
}

} // namespace Zelk::Statistics
