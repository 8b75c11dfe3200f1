#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Games {

// The kind of target points a creature carries.
enum class ECharacterTargetPointType : std::int32_t {
    None = 0,
    PlayerTarget = 1,
    NpcTarget = 2,
};

inline std::string ToString(ECharacterTargetPointType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "PlayerTarget"}, {2, "NpcTarget"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Games
