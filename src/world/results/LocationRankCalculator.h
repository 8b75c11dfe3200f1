#pragma once

#include "platform/di/Injection.h"
#include "world/results/LocationResult.h"

#include <array>
#include <cstdint>
#include <map>

namespace Saves::Location {

// The rank of a visit, from 0 (best) to 4: each result line's share gives a rank, and the
// location's rank is their mean.
class LocationRankCalculator final {
public:
    // The lowest share of ranks 0 to 4.
    static constexpr std::array<float, 5> _percentLimit{0.61f, 0.41f, 0.26f, 0.11f, 0.0f};

    // The first share given for a kind decides its rank until Clear; returns the kept rank.
    std::int32_t AddRank(ELocationResultParameterType type, float summary);
    // 0 for a share below 0 or not a number.
    static std::int32_t GetRank(float percent);
    // The mean of the kept ranks, truncated; 0 with none.
    std::int32_t GetResultRank() const;
    void Clear() { _ranks.clear(); }

private:
    std::map<ELocationResultParameterType, std::int32_t> _ranks;
};

} // namespace Saves::Location
