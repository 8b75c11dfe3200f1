#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Advertising {

// How a rewarded video ended. Only Finished earns the reward.
enum class EShowResult : std::int32_t {
    None = 0,
    Failed = 1,
    Skipped = 2,
    Finished = 3,
};

inline std::string ToString(EShowResult value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Failed"}, {2, "Skipped"}, {3, "Finished"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Advertising
