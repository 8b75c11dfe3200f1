#pragma once

#include <cstdint>

namespace Blueprints {

// The craft-check result every craft, build, upgrade and ingredient screen shows; the screens map
// each value to their elements, so the values are fixed.
enum class ECanProduce : std::int32_t {
    Success = 0,
    FailedDueTheTools = 1,
    FailedDueTheResources = 2,
    FailedDueTheSpace = 3,
    FailedDueQueue = 4,
    FailedDueStationLevel = 5,
    FailedDuePlayerLevel = 6,
    CanBuyForCoins = 7,
    FailedDueQueueNotEmpty = 8,
    FailedDueLimit = 9,
    FailedTutorialNotComplete = 10,
    FailedQuestNotComplete = 11,
    FailedDrawingNotLearnt = 12,
};

} // namespace Blueprints
