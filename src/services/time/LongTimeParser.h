#pragma once

#include "services/time/ITimestamp.h"

namespace Zelk::Timestamps {

// One signed decimal 64-bit integer, white space around it and a leading sign allowed.
class LongTimeParser final : public ITimestampParser {
public:
    std::pair<bool, std::int64_t> Parse(std::string_view text) const override;
};

} // namespace Zelk::Timestamps
