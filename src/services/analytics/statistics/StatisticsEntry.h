#pragma once

#include "persistence/binary/NetDataReader.h"
#include "persistence/binary/NetDataWriter.h"
#include "services/analytics/statistics/EValueKey.h"

#include <cstdint>
#include <string>

namespace Zelk::Statistics {

// One counter: the sum of the values added, how many were added and the latest one.
struct StatisticsEntry {
    double Total = 0.0;
    std::int32_t Count = 0;
    double Last = 0.0;

    // The entry of one added value.
    static StatisticsEntry Of(double value) { return {value, 1, value}; }

    // A plain floating division: a zero count gives a non-number or an infinity.
    double Average() const { return Total / static_cast<double>(Count); }

    // The sum of two entries, the later one's Last kept. Counts saturate at the 32-bit limits:
    // stored counts come from outside and must not overflow.
    friend StatisticsEntry operator+(const StatisticsEntry& a, const StatisticsEntry& b);

    // The named value, the count as a floating-point number; a key outside the enumeration is
    // refused as out of range for "key".
    double operator[](EValueKey key) const;

    // "Total:{0} Average:{1} Count:{2} Last:{3} ", closing space included.
    std::string ToString() const;

    // The stored form: Total and Last as float64, then Count as int32.
    static constexpr std::int32_t StoredSize = 8 + 8 + 4;
    void Serialize(QuorvelLib::Utils::NetDataWriter& writer) const;
    void Deserialize(QuorvelLib::Utils::NetDataReader& reader);

    friend bool operator==(const StatisticsEntry&, const StatisticsEntry&) = default;
};

// How a new value merges into an existing one of a storage.
template <typename T>
using StatisticsAddOperationDelegate = T (*)(const T& existing, const T& added);

inline StatisticsEntry AddEntries(const StatisticsEntry& existing, const StatisticsEntry& added) {
    return existing + added;
}

} // namespace Zelk::Statistics
