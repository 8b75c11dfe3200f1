#pragma once

#include "support/services/analytics/NullStatistics.h"

#include <map>
#include <string>

namespace Support::Analytics {

// Statistics that keep each key's entry as the real ones do: every increment adds to the total,
// counts once and becomes the last value.
class EntryStatistics final : public NullStatistics {
public:
    void IncrementValue(const std::string& key, double value) override {
        Zelk::Statistics::StatisticsEntry& entry = entries[key];
        entry.Total += value;
        ++entry.Count;
        entry.Last = value;
    }
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        return found != entries.end() ? found->second : Zelk::Statistics::StatisticsEntry{};
    }
    bool HasEntry(const std::string& key) const override { return entries.contains(key); }

    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
};

} // namespace Support::Analytics
