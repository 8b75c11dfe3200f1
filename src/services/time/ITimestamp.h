#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

namespace Zelk::Timestamps {

// The current time in whole seconds, as a time server last told it.
class ITimestamp {
public:
    virtual ~ITimestamp() = default;
    virtual std::int64_t Timestamp() const = 0;
    virtual bool IsValid() const = 0;
};

class IRobustTimestamp {
public:
    virtual ~IRobustTimestamp() = default;
    virtual void LoadActualTime() = 0;
    virtual void LoadActualTime(float delay) = 0;
};

class ITimestampParser {
public:
    virtual ~ITimestampParser() = default;
    // (true, value) for a readable time; (false, -1) otherwise.
    virtual std::pair<bool, std::int64_t> Parse(std::string_view text) const = 0;
};

// Fired after every fetch that got an answer, and at once when the device is offline.
struct OnTimeFetched {
    bool IsValid = false;
    std::int64_t Timestamp = 0;
};

} // namespace Zelk::Timestamps
