/*
 * Numbers the steps of the questionnaire reward and turns a step into text; the table is private
 * to that function, and nothing here parses text back.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Shared {

// The state of the questionnaire reward.
enum class EQuestionnaireRewardState : std::int32_t {
    New = 0,
    WaitForReward = 1,
    Rewarded = 2,
};

inline std::string ToString(EQuestionnaireRewardState value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "New"}, {1, "WaitForReward"}, {2, "Rewarded"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Shared
