#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"

#include <string>
#include <string_view>

namespace Zelk::Statistics {

// Whether name begins with prefix, ordinally, ASCII letters compared without case (letters beyond
// ASCII compare as they are).
bool StartsWithIgnoringCase(std::string_view name, std::string_view prefix);

// What StatisticsManager keeps.
struct StatisticsManagerNeeds {
    StatisticsEventHandler& _eventHandlers;
    IInternalStatisticsDatabase& _database;
    const Platform::Engine::ITime& _time;
};

class StatisticsManager final : public IStatistics, private Platform::Di::Keeps<StatisticsManagerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStatistics>;

    using Keeps::Keeps;

    void IncrementValue(const std::string& parameter, double value) override;
    void StartStopwatch(const std::string& parameter) override;
    double StopStopwatch(const std::string& parameter, const std::string& asParameter = {}) override;
    ElapsedGroup StopStopwatchGroup(const std::string& group) override;
    StatisticsEntry GetEntry(const std::string& key) const override;
    EntryGroup GetSessionEntryGroup(const std::string& key) const override;
    // A missing key gives the entry of the value 0, whose count is 1, unlike the other reads.
    StatisticsEntry GetSessionEntry(const std::string& key) const override;
    StatisticsEntry GetGlobalEntry(const std::string& key) const override;
    bool HasEntry(const std::string& key) const override;
    void SessionComplete() override;
    void SessionClear() override;

    EntryGroup GetGlobalEntryGroup(const std::string& key) const;
    void Load();

private:
    float Now() const { return static_cast<float>(_time.RealtimeSinceStartup()); }
};

} // namespace Zelk::Statistics
