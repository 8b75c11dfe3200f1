#include "world/results/LocationRankCalculator.h"

namespace Saves::Location {

std::int32_t LocationRankCalculator::AddRank(ELocationResultParameterType type, float summary) {
    return _ranks.try_emplace(type, GetRank(summary)).first->second;
}

std::int32_t LocationRankCalculator::GetRank(float percent) {
    for (std::size_t i = 0; i < _percentLimit.size(); ++i)
        if (_percentLimit[i] <= percent) return static_cast<std::int32_t>(i);
    return 0;
}

std::int32_t LocationRankCalculator::GetResultRank() const {
    if (_ranks.empty()) return 0;
    float sum = 0;
    for (const auto& [type, rank] : _ranks) sum += static_cast<float>(rank);
    return static_cast<std::int32_t>(sum / static_cast<float>(_ranks.size()));
}

} // namespace Saves::Location
