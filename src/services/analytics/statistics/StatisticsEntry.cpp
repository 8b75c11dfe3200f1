/*
 * Implements the merging, reading, text and stored form of one counter. A new value joins as an
 * entry of its own through operator+, whose right operand counts as the later one.
 */
#include "services/analytics/statistics/StatisticsEntry.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "services/logging/NumberText.h"

#include <limits>

namespace Zelk::Statistics {

namespace {

std::int32_t SaturatingSum(std::int32_t a, std::int32_t b) {
    // Added in 64 bits because signed 32-bit overflow is undefined: 2147483647 + 1 is held
    // exactly, then cut back to 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + static_cast<std::int64_t>(b);
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

} // namespace

// Not symmetric, because of Last: {10, 2, 4} + Of(5) gives {15, 3, 5}, while the reverse order
// keeps 4.
StatisticsEntry operator+(const StatisticsEntry& a, const StatisticsEntry& b) {
    return {a.Total + b.Total, SaturatingSum(a.Count, b.Count), b.Last};
}

double StatisticsEntry::operator[](EValueKey key) const {
    switch (key) {
    case EValueKey::Total:
        return Total;
    case EValueKey::Average:
        return Average();
    case EValueKey::Count:
        return static_cast<double>(Count);
    case EValueKey::Last:
        return Last;
    }
    throw Platform::ArgumentOutOfRangeException("key", "Specified argument was out of the range of valid values.");
}

std::string StatisticsEntry::ToString() const {
    std::string text = "Total:";
    Logging::AppendNumber(text, Total);
    text += " Average:";
    Logging::AppendNumber(text, Average());
    text += " Count:";
    text += std::to_string(Count);
    text += " Last:";
    Logging::AppendNumber(text, Last);
    text += ' ';
    return text;
}

void StatisticsEntry::Serialize(QuorvelLib::Utils::NetDataWriter& writer) const {
    writer.Put(Total);
    writer.Put(Last);
    writer.Put(Count);
}

// Must read in the order Serialize writes. Total and Last have the same width, so swapping them
// would exchange the values without any error.
void StatisticsEntry::Deserialize(QuorvelLib::Utils::NetDataReader& reader) {
    Total = reader.GetDouble();
    Last = reader.GetDouble();
    Count = reader.GetInt();
}

} // namespace Zelk::Statistics
