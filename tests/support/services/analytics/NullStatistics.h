#pragma once

#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Support::Analytics {

// Statistics that keep nothing: every call does nothing and every entry is empty. Fakes that
// watch one call derive from it.
class NullStatistics : public Zelk::Statistics::IStatistics {
public:
    void IncrementValue(const std::string&, double) override {}
    void StartStopwatch(const std::string&) override {}
    double StopStopwatch(const std::string&, const std::string&) override { return 0; }
    Zelk::Statistics::ElapsedGroup StopStopwatchGroup(const std::string&) override { return {}; }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string&) const override { return {}; }
    Zelk::Statistics::EntryGroup GetSessionEntryGroup(const std::string&) const override { return {}; }
    Zelk::Statistics::StatisticsEntry GetSessionEntry(const std::string&) const override { return {}; }
    Zelk::Statistics::StatisticsEntry GetGlobalEntry(const std::string&) const override { return {}; }
    bool HasEntry(const std::string&) const override { return false; }
    void SessionComplete() override {}
    void SessionClear() override {}
};

} // namespace Support::Analytics
