#pragma once

#include <cstdint>

namespace Ecs::Scenario {

enum class EScenarioType : std::int32_t {
    SituationalTutorial = 0,
    PlayerBot = 1,
    SituationalOffer = 2,
};

} // namespace Ecs::Scenario
