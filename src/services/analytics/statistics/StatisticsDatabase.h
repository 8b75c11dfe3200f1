#pragma once

#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/StatisticsEntry.h"
#include "services/analytics/statistics/StatisticsStorage.h"
#include "services/analytics/statistics/StatisticsStorageFactory.h"

#include <string>

namespace Zelk::Statistics {

using EntryStorage = StatisticsStorage<StatisticsEntry>;
// Start times of the running stopwatches, seconds since start (real time).
using StopwatchTable = Platform::InsertionOrderedMap<std::string, float>;

class IStatisticsDatabase {
public:
    virtual ~IStatisticsDatabase() = default;
    virtual void Save() = 0;
    virtual void ClearSession() = 0;
    virtual void ClearGlobal() = 0;
    virtual void NotDestructiveSave() = 0;
    virtual void Load() = 0;
};

class IInternalStatisticsDatabase : public IStatisticsDatabase {
public:
    virtual StopwatchTable& Stopwatches() = 0;
    virtual EntryStorage& SessionEntries() = 0;
    virtual EntryStorage& GlobalEntries() = 0;
};

// What the debug screens read: the stopwatches and both layers, in their order.
class IDebugStatisticsDatabase {
public:
    virtual ~IDebugStatisticsDatabase() = default;
    virtual const StopwatchTable& DebugStopwatches() const = 0;
    virtual const EntryStorage::Entries& DebugSessionEntries() const = 0;
    virtual const EntryStorage::Entries& DebugGlobalEntries() const = 0;
};

// What StatisticsDatabase keeps.
struct StatisticsDatabaseNeeds {
    const StatisticsStorageFactory& _factory;
};

// The two counter layers: the session since the last boundary and everything before it. Only the
// global record is ever written; the session reaches storage merged into it.
class StatisticsDatabase final : public IInternalStatisticsDatabase,
                                 public IDebugStatisticsDatabase,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<StatisticsDatabaseNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStatisticsDatabase, IInternalStatisticsDatabase,
                                               IDebugStatisticsDatabase, Platform::Di::IDisposable>;

    static constexpr const char* SessionKey = "Player.SessionStatistics";
    static constexpr const char* GlobalKey = "Player.GlobalStatistics";

    explicit StatisticsDatabase(const StatisticsDatabaseNeeds& needs);

    // Folds the session into the global layer and stores that; the session stays as it was.
    void Save() override;
    void ClearSession() override;
    void ClearGlobal() override;
    // Stores global plus session without changing either layer.
    void NotDestructiveSave() override;
    void Load() override;
    void Dispose() override { Save(); }

    StopwatchTable& Stopwatches() override { return _stopwatches; }
    EntryStorage& SessionEntries() override { return _sessionEntries; }
    EntryStorage& GlobalEntries() override { return _globalEntries; }

    const StopwatchTable& DebugStopwatches() const override { return _stopwatches; }
    const EntryStorage::Entries& DebugSessionEntries() const override { return _sessionEntries.Items(); }
    const EntryStorage::Entries& DebugGlobalEntries() const override { return _globalEntries.Items(); }

private:
    StopwatchTable _stopwatches;
    EntryStorage _sessionEntries;
    EntryStorage _globalEntries;
    EntryStorage _bufferEntries;
};

} // namespace Zelk::Statistics
