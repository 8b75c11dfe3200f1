/*
 * Numbers the scenario types and gives their text through a table that needs a row for each new
 * value.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Scenario {

enum class EScenarioType : std::int32_t {
    SituationalTutorial = 0,
    PlayerBot = 1,
    SituationalOffer = 2,
};

inline constexpr Ecs::Keys::EnumMember EScenarioTypeMembers[] = {
    {0, "SituationalTutorial"}, {1, "PlayerBot"}, {2, "SituationalOffer"}};

// For example, PlayerBot is cast to 1 and gives "PlayerBot".
inline std::string ToString(EScenarioType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EScenarioTypeMembers);
}

} // namespace Ecs::Scenario
