#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "services/analytics/statistics/StatisticsEntry.h"

#include <string>

namespace Zelk::Statistics {

using EntryGroup = Platform::InsertionOrderedMap<std::string, StatisticsEntry>;
using ElapsedGroup = Platform::InsertionOrderedMap<std::string, double>;

// The game's named counters and stopwatches, read as the global and session layers combined.
class IStatistics {
public:
    virtual ~IStatistics() = default;
    virtual void IncrementValue(const std::string& parameter, double value) = 0;
    virtual void StartStopwatch(const std::string& parameter) = 0;
    // Seconds since the start, added as a counter under asParameter (the stopwatch's own name when
    // empty); 0, with nothing added, when the stopwatch is not running.
    virtual double StopStopwatch(const std::string& parameter, const std::string& asParameter = {}) = 0;
    virtual ElapsedGroup StopStopwatchGroup(const std::string& group) = 0;
    virtual StatisticsEntry GetEntry(const std::string& key) const = 0;
    virtual EntryGroup GetSessionEntryGroup(const std::string& key) const = 0;
    virtual StatisticsEntry GetSessionEntry(const std::string& key) const = 0;
    virtual StatisticsEntry GetGlobalEntry(const std::string& key) const = 0;
    virtual bool HasEntry(const std::string& key) const = 0;
    virtual void SessionComplete() = 0;
    virtual void SessionClear() = 0;
};

} // namespace Zelk::Statistics
